// The level solver: a breadth-first search over the taps a player makes while the level stands still,
// on the real headless simulation. Each searched state is held by a forked process (ForkedAttempts), and
// each tap tried there goes on from it in a child process until the level settles, so no state is
// replayed from the start of the level; states are memoised on Playthrough's key, so a state reached by
// two tap orders is searched once. The search proves a level solvable and gives its par (the fewest taps
// that win), how many distinct first taps lose, and how many of the states it met can no longer be won
// (dead ends). It can also search while forbidding a mechanic (a win that never merges, never crashes,
// never opens a padlock), and probe the timing of taps: a tap that loses when the player waits is
// followed, a few tenths of a second later, by every other tap, to find wins that only quick fingers
// have. The children run in parallel, the answers read in a fixed order: the same answers every run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "solve/ForkedAttempts.h"
#include "solve/Playthrough.h"

namespace solve {

struct SolveLimits {
  int maxStates = 4000;  // states searched before the search gives up
  int extraDepth = 1;    // how far past par the search goes on, to count dead ends
  int jobs = 4;          // attempts simulated at once
};

struct SolveResult {
  bool solved = false;
  bool exhausted = false;  // every state within the depth searched (the counts below are complete)
  int par = 0;
  std::vector<Tap> winningTaps;
  int firstTaps = 0;
  int losingFirstTaps = 0;
  int deadEnds = 0;
  int states = 0;        // distinct settled states searched
  int attempts = 0;      // taps tried from settled states
  long frames = 0;       // frames simulated, the start of the level included
  bool anyLoss = false;  // some searched tap lost the level
  bool stuck = false;    // some attempt never settled
};

// A timed win: `first` loses when the player waits after it, but `second`, tapped `delay` seconds later,
// saves the attempt, and the level can then be won.
struct TimingExploit {
  std::vector<Tap> before;  // the quiescent taps that reach the state it starts from
  std::string first;
  std::string second;
  float delay = 0.f;
};

class Solver {
 public:
  static constexpr float kProbeDelays[] = {0.1f, 0.2f, 0.3f, 0.5f, 0.8f};

  Solver(levelcheck::LevelSession& session, int levelIndex, SolveLimits limits = {});

  // The search from the state `prefix` reaches; `forbidden` is a set of Mechanic bits a win must not use
  // (attempts that use one are cut).
  SolveResult Solve(unsigned forbidden = 0, const std::vector<Tap>& prefix = {});
  // Probes the timing from the start and from each state along `result`'s winning line.
  std::optional<TimingExploit> ProbeTiming(const SolveResult& result);
  // Frames simulated by every search and probe so far, the replays of the start included.
  long framesSimulated() const { return frames_; }
  // The level's definition, as the last attempt loaded it (valid until the next search).
  const Vellmark::LevelBuilder::Level& definition() const { return play_.definition(); }

 private:
  class Search;
  // The reports of single taps read so far, by the taps from the start of the level (Describe).
  using ReportCache = std::unordered_map<std::string, AttemptReport>;
  // The search from attempt `start`, reached by `prefix`.
  SolveResult SearchFrom(ForkedAttempts& attempts, int start, const std::vector<Tap>& prefix,
                         unsigned forbidden, const SolveLimits& limits);
  std::optional<TimingExploit> ProbeState(ForkedAttempts& attempts, int state,
                                          const std::vector<Tap>& before);

  SolveLimits limits_;
  Playthrough play_;
  long frames_ = 0;
  ReportCache reports_;
};

const char* MechanicName(unsigned mechanic);
// "merge", "crash", "key" to its bit; 0 for any other name.
unsigned MechanicByName(const std::string& name);

}  // namespace solve
