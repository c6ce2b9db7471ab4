// Judges many levels at once: each level in a process of its own, forked from one booted session (the
// game's data is loaded once), up to `parallel` at a time, each with its own save store. The verdicts come
// back through a socket and are handed on in the order the levels were asked for, so the table reads the
// same whatever order the processes finish in. A verdict that came back this way carries what the table
// and the checks show: its `without` and `exploit` stay empty (what they found is among its problems).
#pragma once

#include <functional>
#include <vector>

#include "levelcheck/LevelSession.h"
#include "solve/LevelVerdict.h"

namespace solve {

// A level whose process fails comes back as a verdict whose problem says so.
void JudgeInParallel(levelcheck::LevelSession& session, const std::vector<int>& levels,
                     const VerdictOptions& options, int parallel,
                     const std::function<void(const LevelVerdict&)>& onVerdict);

}  // namespace solve
