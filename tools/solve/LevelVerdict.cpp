/*
 * Judges one level by solving it and collecting every mismatch as a line of text in problems.
 * Judge runs the unrestricted solve first, because the checks of the record, of the taught
 * mechanic and of the timing all depend on its result. The checks only append, so one level can
 * show several problems, and an empty list is what VerdictRow prints as "ok".
 */
#include "solve/LevelVerdict.h"

#include <chrono>
#include <cstdio>

namespace solve {

namespace {

// The taught mechanic is needed: for the ones a search can forbid, no win is left without it; for
// pedestrians, patrols and move budgets, some tap loses the level.
void CheckTaught(Solver& solver, LevelVerdict& verdict) {
  if (verdict.teaches.empty()) return;
  // A nonzero value is a mechanic the solver can forbid, which costs a second search; zero falls
  // through to the names handled below, which reuse the first result.
  if (const unsigned mechanic = MechanicByName(verdict.teaches)) {
    verdict.without = solver.Solve(mechanic);
    if (verdict.without->solved)
      verdict.problems.push_back("won without a " + verdict.teaches + ": " +
                                 Describe(verdict.without->winningTaps));
    return;
  }
  if (verdict.teaches == "pedestrian" || verdict.teaches == "patrol" || verdict.teaches == "moves") {
    if (!verdict.result.anyLoss)
      verdict.problems.push_back("teaches " + verdict.teaches + " but no tap loses");
    return;
  }
  verdict.problems.push_back("teaches \"" + verdict.teaches + "\", which the solver does not know");
}

void CheckRecord(LevelVerdict& verdict) {
  const SolveResult& result = verdict.result;
  // Without a win there is no par to compare, so the check stops here. Only an exhausted search
  // proves the level cannot be won; otherwise the search just ended without finding a win.
  if (!result.solved) {
    verdict.problems.push_back(result.exhausted ? "cannot be won"
                                                : "no win found within the searched states");
    return;
  }
  if (verdict.recordedPar != result.par)
    verdict.problems.push_back("par is " + std::to_string(result.par) + ", the level file records " +
                               std::to_string(verdict.recordedPar));
  if (result.stuck) verdict.problems.push_back("some attempt never settles");
}

}  // namespace

LevelVerdict Judge(levelcheck::LevelSession& session, int levelIndex, const VerdictOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  Solver solver(session, levelIndex, options.limits);
  LevelVerdict verdict;
  verdict.index = levelIndex;
  verdict.result = solver.Solve();
  const auto& definition = solver.definition();
  verdict.name = definition.levelName;
  verdict.recordedPar = definition.par;
  verdict.teaches = definition.teaches;
  if (options.verify) {
    CheckRecord(verdict);
    CheckTaught(solver, verdict);
  }
  // The probe starts from a found win, so unsolved levels skip it. With timing set but verify not,
  // it is the only source of problems.
  if ((options.verify || options.timing) && verdict.result.solved) {
    verdict.exploit = solver.ProbeTiming(verdict.result);
    if (verdict.exploit) {
      char delay[16];
      std::snprintf(delay, sizeof delay, "%.1f", verdict.exploit->delay);
      verdict.problems.push_back("timing: " + verdict.exploit->first + " loses when the player waits, but " +
                                 verdict.exploit->second + " " + delay + " s later wins");
    }
  }
  verdict.frames = solver.framesSimulated();
  // Taken last, so the time includes the second search and the timing probe.
  verdict.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return verdict;
}

std::string VerdictHeader() {
  char line[160];
  std::snprintf(line, sizeof line, "%-5s %-24s %4s %6s %6s %5s %7s %8s %8s %8s", "level", "name", "par",
                "first", "losing", "dead", "states", "attempts", "frames", "time");
  return line;
}

std::string VerdictRow(const LevelVerdict& verdict) {
  const SolveResult& r = verdict.result;
  char line[200];
  // The widths follow VerdictHeader: 7.2f plus the "s" fills its 8-character time column. Names
  // are cut at 24 bytes to keep the columns aligned, and index 0 prints as level 1.
  std::snprintf(line, sizeof line, "%-5d %-24.24s %4s %6d %6d %5d %7d %8d %8ld %7.2fs %s", verdict.index + 1,
                verdict.name.c_str(), r.solved ? std::to_string(r.par).c_str() : "-", r.firstTaps,
                r.losingFirstTaps, r.deadEnds, r.states, r.attempts, verdict.frames, verdict.seconds,
                verdict.problems.empty() ? "ok" : "FAIL");
  return line;
}

// Taps on A at frame 10 and B at frame 25 read "A@10, B@25".
std::string Describe(const std::vector<Tap>& taps) {
  std::string text;
  for (const Tap& tap : taps) text += (text.empty() ? "" : ", ") + tap.path + "@" + std::to_string(tap.frame);
  return text.empty() ? "(no taps)" : text;
}

}  // namespace solve
