// The level solver: a breadth-first search over the taps a player makes while the level stands still,
// on the real headless simulation. Each searched state is reached by replaying its taps from the start
// of the level and letting the level settle; states are memoised on Playthrough's key, so a state
// reached by two tap orders is searched once. The search proves a level solvable and gives its par (the
// fewest taps that win), how many distinct first taps lose, and how many of the states it met can no
// longer be won (dead ends). It can also search while forbidding a mechanic (a win that never merges,
// never crashes, never opens a padlock), and probe the timing of taps: a tap that loses when the player
// waits is followed, a few tenths of a second later, by every other tap, to find wins that only quick
// fingers have.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solve/Playthrough.h"

namespace solve {

struct SolveLimits {
  int maxStates = 4000;  // states searched before the search gives up
  int extraDepth = 1;    // how far past par the search goes on, to count dead ends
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
  int replays = 0;       // attempts played to reach them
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
  // The level's definition, as the last attempt loaded it (valid until the next search).
  const Vellmark::LevelBuilder::Level& definition() const { return play_.definition(); }

 private:
  struct Node {
    std::vector<Tap> taps;
    int parent = -1;
    Outcome outcome = Outcome::Playing;
    std::vector<int> children;
  };

  struct Search;
  std::optional<TimingExploit> ProbeState(const std::vector<Tap>& before);

  SolveLimits limits_;
  Playthrough play_;
};

const char* MechanicName(unsigned mechanic);
// "merge", "crash", "key" to its bit; 0 for any other name.
unsigned MechanicByName(const std::string& name);

}  // namespace solve
