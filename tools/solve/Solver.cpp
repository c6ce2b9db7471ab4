#include "solve/Solver.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include "solve/LevelVerdict.h"

namespace solve {
namespace {

constexpr int kProbeStates = 300;  // what a timed attempt may search to find its win

}  // namespace

const char* MechanicName(unsigned mechanic) {
  switch (mechanic) {
    case kMerge:
      return "merge";
    case kCrash:
      return "crash";
    case kKey:
      return "key";
    default:
      return "";
  }
}

unsigned MechanicByName(const std::string& name) {
  for (unsigned bit : {kMerge, kCrash, kKey}) {
    if (name == MechanicName(bit)) return bit;
  }
  return 0;
}

Solver::Solver(levelcheck::LevelSession& session, int levelIndex, SolveLimits limits)
    : limits_(limits), play_(session, levelIndex) {}

// The breadth-first search's bookkeeping: settled states by key, each with the taps that first reached it,
// and the edges between them for the dead-end count.
struct Solver::Search {
  static constexpr int kWin = -2;
  static constexpr int kLoss = -3;

  std::vector<Node> nodes;
  std::unordered_map<std::string, int> byKey;
  std::deque<int> queue;
  std::vector<int> depth;

  int Add(std::vector<Tap> taps, const std::string& key, int parent) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(Node{std::move(taps), parent, Outcome::Playing, {}});
    depth.push_back(parent < 0 ? 0 : depth[parent] + 1);
    byKey.emplace(key, index);
    queue.push_back(index);
    return index;
  }

  // States searched (expanded) from which no win was found.
  int DeadEnds(const std::vector<bool>& expanded) const {
    std::vector<bool> winnable(nodes.size(), false);
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = 0; i < nodes.size(); ++i) {
        if (winnable[i]) continue;
        for (int child : nodes[i].children) {
          if (child == kWin || (child >= 0 && winnable[child])) {
            winnable[i] = changed = true;
            break;
          }
        }
      }
    }
    int dead = 0;
    for (size_t i = 0; i < nodes.size(); ++i) dead += expanded[i] && !winnable[i];
    return dead;
  }
};

SolveResult Solver::Solve(unsigned forbidden, const std::vector<Tap>& prefix) {
  SolveResult result;
  Search search;
  const Outcome start = play_.Replay(prefix);
  ++result.replays;
  if (start == Outcome::Won) {
    result.solved = result.exhausted = true;
    result.winningTaps = prefix;
    return result;
  }
  if (start != Outcome::Playing) return result;
  search.Add(prefix, play_.StateKey(), -1);
  std::vector<bool> expanded;
  int depthLimit = -1;  // set once par is known
  while (!search.queue.empty()) {
    const int at = search.queue.front();
    if (depthLimit >= 0 && search.depth[at] >= depthLimit) break;
    if (static_cast<int>(search.nodes.size()) >= limits_.maxStates) break;
    search.queue.pop_front();
    expanded.resize(search.nodes.size(), false);
    expanded[at] = true;
    const std::vector<Tap> base = search.nodes[at].taps;
    play_.Replay(base);
    ++result.replays;
    const std::vector<std::string> candidates = play_.Candidates();
    const bool root = at == 0;
    if (root) result.firstTaps = static_cast<int>(candidates.size());
    for (size_t c = 0; c < candidates.size(); ++c) {
      if (c > 0) {
        play_.Replay(base);
        ++result.replays;
      }
      std::vector<Tap> taps = base;
      taps.push_back(play_.TapNow(candidates[c]));
      const Outcome outcome = play_.Settle();
      if (std::getenv("GW_SOLVE_TRACE"))
        std::cerr << Describe(taps) << " -> " << static_cast<int>(outcome) << " " << play_.StateKey() << "\n";
      if (play_.mechanicsUsed() & forbidden) continue;
      if (outcome == Outcome::Lost || outcome == Outcome::Stuck) {
        result.anyLoss = result.anyLoss || outcome == Outcome::Lost;
        result.stuck = result.stuck || outcome == Outcome::Stuck;
        result.losingFirstTaps += root && outcome == Outcome::Lost;
        search.nodes[at].children.push_back(Search::kLoss);
        continue;
      }
      if (outcome == Outcome::Won) {
        search.nodes[at].children.push_back(Search::kWin);
        if (!result.solved) {
          result.solved = true;
          result.par = static_cast<int>(taps.size() - prefix.size());
          result.winningTaps = taps;
          depthLimit = search.depth[at] + 1 + limits_.extraDepth;
        }
        continue;
      }
      const std::string key = play_.StateKey();
      const auto known = search.byKey.find(key);
      const int child = known != search.byKey.end() ? known->second : search.Add(std::move(taps), key, at);
      search.nodes[at].children.push_back(child);
    }
  }
  expanded.resize(search.nodes.size(), false);
  result.exhausted = search.queue.empty();
  result.states = static_cast<int>(search.nodes.size());
  result.deadEnds = search.DeadEnds(expanded);
  return result;
}

std::optional<TimingExploit> Solver::ProbeState(const std::vector<Tap>& before) {
  play_.Replay(before);
  const std::vector<std::string> candidates = play_.Candidates();
  for (const std::string& first : candidates) {
    play_.Replay(before);
    play_.TapNow(first);
    if (play_.Settle() != Outcome::Lost) continue;
    for (const std::string& second : candidates) {
      if (second == first) continue;
      for (const float delay : kProbeDelays) {
        play_.Replay(before);
        std::vector<Tap> taps = before;
        taps.push_back(play_.TapNow(first));
        play_.RunFrames(std::max(0, Frames(delay) - 2));
        try {
          taps.push_back(play_.TapNow(second));
        } catch (const std::runtime_error&) {
          continue;  // the second object is gone by then
        }
        if (play_.Settle() == Outcome::Lost) continue;
        const SolveLimits saved = limits_;
        limits_ = {kProbeStates, 0};
        const bool wins = Solve(0, taps).solved;
        limits_ = saved;
        if (wins) return TimingExploit{before, first, second, delay};
      }
    }
  }
  return std::nullopt;
}

std::optional<TimingExploit> Solver::ProbeTiming(const SolveResult& result) {
  std::vector<Tap> before;
  for (const Tap& next : result.winningTaps) {
    if (auto exploit = ProbeState(before)) return exploit;
    before.push_back(next);
  }
  return std::nullopt;
}

}  // namespace solve
