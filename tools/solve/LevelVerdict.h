// What the solver says about one level of the shipped list, against what the level's file records: it is
// solvable, its par is the recorded one, the mechanic it teaches cannot be left out (a merge, crash or key
// level has no win without one; a pedestrian or move-budget level has taps that lose), and, when asked,
// no timed pair of taps wins where waiting would lose. Shared by gw_solve and the pack's test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solve/Solver.h"

namespace solve {

struct VerdictOptions {
  bool verify = false;  // compare with the level file; implies the timing probe
  bool timing = false;
  SolveLimits limits;
};

struct LevelVerdict {
  int index = 0;  // in the level list
  std::string name;
  int recordedPar = 0;
  std::string teaches;
  SolveResult result;
  std::optional<SolveResult> without;  // the search that forbade the taught mechanic
  std::optional<TimingExploit> exploit;
  long frames = 0;  // simulated by every search and probe of the verdict
  double seconds = 0.;
  std::vector<std::string> problems;  // empty when the level passes
};

// Judges level `levelIndex` of `session`'s level list (any level of it may be the one the session holds).
LevelVerdict Judge(levelcheck::LevelSession& session, int levelIndex, const VerdictOptions& options);

std::string VerdictHeader();
std::string VerdictRow(const LevelVerdict& verdict);
// "Lights/Light@250, CarAreas/Pinks/Car_Pink_1@268"
std::string Describe(const std::vector<Tap>& taps);

}  // namespace solve
