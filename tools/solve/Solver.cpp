#include "solve/Solver.h"

#include <algorithm>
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

// The breadth-first search from one attempt: settled states by key, each with the taps that first
// reached it and the attempt that holds it, and the edges between them for the dead-end count. The taps
// of the states next in the queue are tried ahead of their turn while attempts are idle; their reports are
// read in the queue's order all the same. A tap whose report an earlier search of the level has read is
// not played again unless the search needs the state it reaches.
class Solver::Search {
 public:
  Search(ForkedAttempts& attempts, int start, const std::vector<Tap>& prefix, unsigned forbidden,
         const SolveLimits& limits, ReportCache& reports)
      : attempts_(attempts),
        start_(start),
        prefix_(prefix),
        forbidden_(forbidden),
        limits_(limits),
        reports_(reports) {}

  SolveResult Run() {
    const AttemptReport& first = attempts_.Report(start_);
    if (first.outcome == Outcome::Won) {
      result_.solved = result_.exhausted = true;
      result_.winningTaps = prefix_;
      return result_;
    }
    if (first.outcome != Outcome::Playing) return result_;
    Add(prefix_, first, start_, -1);
    for (int at; Next(at);) Expand(at);
    for (const int waiting : queue_) Release(waiting);
    expanded_.resize(nodes_.size(), false);
    result_.exhausted = queue_.empty();
    result_.states = static_cast<int>(nodes_.size());
    result_.deadEnds = DeadEnds();
    return result_;
  }

 private:
  static constexpr int kWin = -2;
  static constexpr int kLoss = -3;
  // States waiting in the queue with a process of their own; past that many, a state keeps only its taps
  // and is played again from the search's start when its turn comes (a few hundred processes are
  // plenty: the pack's levels never get near it).
  static constexpr int kMaxHeld = 256;

  // A candidate tap: the attempt playing it, or the report read before.
  struct Try {
    int attempt = -1;
    const AttemptReport* known = nullptr;
  };

  struct Node {
    std::vector<Tap> taps;
    int parent = -1;
    int attempt = -1;  // the attempt holding the state, or -1 when it has none
    std::vector<std::string> candidates;
    int frame = 0;
    int depth = 0;
    std::vector<int> children;
    std::vector<Try> tries;  // its candidate taps, once branched
    bool prepared = false;
  };

  void Add(std::vector<Tap> taps, const AttemptReport& report, int attempt, int parent) {
    const int depth = parent < 0 ? 0 : nodes_[parent].depth + 1;
    nodes_.push_back(
        Node{std::move(taps), parent, attempt, report.candidates, report.frame, depth, {}, {}, false});
    byKey_.emplace(report.key, static_cast<int>(nodes_.size()) - 1);
    queue_.push_back(static_cast<int>(nodes_.size()) - 1);
    held_ += attempt >= 0 && parent >= 0;
  }

  // The next state to expand, unless the search ends here: par is known and the depth past it searched,
  // or the states are used up.
  bool Next(int& at) {
    if (queue_.empty()) return false;
    at = queue_.front();
    if (depthLimit_ >= 0 && nodes_[at].depth >= depthLimit_) return false;
    if (static_cast<int>(nodes_.size()) >= limits_.maxStates) return false;
    queue_.pop_front();
    return true;
  }

  // Branches an attempt for each candidate tap of the state.
  void Prepare(int index) {
    Node& node = nodes_[index];
    node.prepared = true;
    if (node.attempt < 0) {  // played again from the start, as the first attempt to reach it did
      const std::vector<Tap> since(node.taps.begin() + static_cast<long>(prefix_.size()), node.taps.end());
      node.attempt = attempts_.Branch(start_, since);
      result_.frames += attempts_.Report(node.attempt).framesRun;
      held_ += 1;
    }
    for (const std::string& candidate : node.candidates) {
      std::vector<Tap> taps = node.taps;
      taps.push_back(Tap{candidate, node.frame});
      const auto known = reports_.find(Describe(taps));
      if (known != reports_.end() && !NeedsItsState(known->second)) {
        node.tries.push_back(Try{-1, &known->second});
      } else {
        node.tries.push_back(Try{attempts_.Branch(node.attempt, {taps.back()}), nullptr});
      }
    }
  }

  // The search may go on from the state the report reached. (Whether that state is new is not asked: the
  // answer would depend on how far the search has got when the tap is tried ahead, and so would the
  // frames played.)
  bool NeedsItsState(const AttemptReport& report) const {
    return report.outcome == Outcome::Playing && !(report.mechanics & forbidden_);
  }

  void LookAhead() {
    for (const int waiting : queue_) {
      if (!attempts_.idle()) return;
      const Node& node = nodes_[waiting];
      if (node.prepared || node.attempt < 0) continue;
      if (depthLimit_ >= 0 && node.depth >= depthLimit_) return;
      Prepare(waiting);
    }
  }

  void Expand(int at) {
    expanded_.resize(nodes_.size(), false);
    expanded_[at] = true;
    if (!nodes_[at].prepared) Prepare(at);
    const bool root = at == 0;
    if (root) result_.firstTaps = static_cast<int>(nodes_[at].candidates.size());
    const std::vector<Try> tries = nodes_[at].tries;
    for (const Try& tried : tries) {
      LookAhead();
      const AttemptReport& report = tried.known ? *tried.known : attempts_.Report(tried.attempt);
      ++result_.attempts;
      if (!report.error.empty()) throw std::runtime_error(report.error);
      std::vector<Tap> taps = nodes_[at].taps;
      taps.insert(taps.end(), report.taps.begin(), report.taps.end());
      if (!tried.known) {
        result_.frames += report.framesRun;
        reports_.emplace(Describe(taps), report);
      }
      if (std::getenv("GW_SOLVE_TRACE"))
        std::cerr << Describe(taps) << " -> " << static_cast<int>(report.outcome) << " " << report.key << " ("
                  << (tried.known ? "known" : std::to_string(report.framesRun) + " frames") << ")\n";
      const bool kept = !(report.mechanics & forbidden_) && File(at, std::move(taps), report, tried.attempt);
      if (!kept && tried.attempt >= 0) attempts_.Drop(tried.attempt);
    }
    nodes_[at].tries.clear();
    Release(at);
  }

  // Files the report of a tap tried at state `at` as an edge to a win, a loss or a state, new or known.
  // True when the report's attempt now holds a new state.
  bool File(int at, std::vector<Tap> taps, const AttemptReport& report, int attempt) {
    if (report.outcome == Outcome::Lost || report.outcome == Outcome::Stuck) {
      result_.anyLoss = result_.anyLoss || report.outcome == Outcome::Lost;
      result_.stuck = result_.stuck || report.outcome == Outcome::Stuck;
      result_.losingFirstTaps += at == 0 && report.outcome == Outcome::Lost;
      nodes_[at].children.push_back(kLoss);
      return false;
    }
    if (report.outcome == Outcome::Won) {
      nodes_[at].children.push_back(kWin);
      if (!result_.solved) {
        result_.solved = true;
        result_.par = static_cast<int>(taps.size() - prefix_.size());
        result_.winningTaps = std::move(taps);
        depthLimit_ = nodes_[at].depth + 1 + limits_.extraDepth;
      }
      return false;
    }
    if (const auto known = byKey_.find(report.key); known != byKey_.end()) {
      nodes_[at].children.push_back(known->second);
      return false;
    }
    const bool hold = held_ < kMaxHeld;
    nodes_[at].children.push_back(static_cast<int>(nodes_.size()));
    Add(std::move(taps), report, hold ? attempt : -1, at);
    return hold;
  }

  // A state's process ends (the search's start belongs to the caller), and so do the taps tried ahead there.
  void Release(int index) {
    Node& node = nodes_[index];
    for (const Try& tried : node.tries) {
      if (tried.attempt >= 0) attempts_.Discard(tried.attempt);
    }
    node.tries.clear();
    if (index == 0 || node.attempt < 0) return;
    attempts_.Drop(node.attempt);
    node.attempt = -1;
    --held_;
  }

  // States searched (expanded) from which no win was found.
  int DeadEnds() const {
    std::vector<bool> winnable(nodes_.size(), false);
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = 0; i < nodes_.size(); ++i) {
        if (winnable[i]) continue;
        for (int child : nodes_[i].children) {
          if (child == kWin || (child >= 0 && winnable[child])) {
            winnable[i] = changed = true;
            break;
          }
        }
      }
    }
    int dead = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) dead += expanded_[i] && !winnable[i];
    return dead;
  }

  ForkedAttempts& attempts_;
  const int start_;
  const std::vector<Tap>& prefix_;
  const unsigned forbidden_;
  const SolveLimits limits_;
  ReportCache& reports_;
  SolveResult result_;
  std::vector<Node> nodes_;
  std::unordered_map<std::string, int> byKey_;
  std::deque<int> queue_;
  std::vector<bool> expanded_;
  int depthLimit_ = -1;  // set once par is known
  int held_ = 0;         // states other than the start with a process of their own
};

SolveResult Solver::Solve(unsigned forbidden, const std::vector<Tap>& prefix) {
  const Outcome start = play_.Replay(prefix);
  frames_ += play_.frame();
  ForkedAttempts attempts(play_, start, limits_.jobs);
  SolveResult result = SearchFrom(attempts, ForkedAttempts::kStart, prefix, forbidden, limits_);
  result.frames += play_.frame();
  return result;
}

SolveResult Solver::SearchFrom(ForkedAttempts& attempts, int start, const std::vector<Tap>& prefix,
                               unsigned forbidden, const SolveLimits& limits) {
  SolveResult result = Search(attempts, start, prefix, forbidden, limits, reports_).Run();
  frames_ += result.frames;
  return result;
}

std::optional<TimingExploit> Solver::ProbeState(ForkedAttempts& attempts, int state,
                                                const std::vector<Tap>& before) {
  const AttemptReport at = attempts.Report(state);
  // Whether each first tap loses when the player waits: mostly known from the search.
  std::vector<const AttemptReport*> known;
  std::vector<int> firsts;
  for (const std::string& first : at.candidates) {
    std::vector<Tap> taps = before;
    taps.push_back(Tap{first, at.frame});
    const auto report = reports_.find(Describe(taps));
    known.push_back(report == reports_.end() ? nullptr : &report->second);
    firsts.push_back(known.back() ? -1 : attempts.Branch(state, {taps.back()}));
  }
  for (size_t f = 0; f < firsts.size(); ++f) {
    const AttemptReport& waited = known[f] ? *known[f] : attempts.Report(firsts[f]);
    if (!known[f]) frames_ += waited.framesRun;
    if (!waited.error.empty()) throw std::runtime_error(waited.error);
    const bool loses = waited.outcome == Outcome::Lost;
    if (firsts[f] >= 0) attempts.Drop(firsts[f]);
    if (!loses) continue;
    const std::string& first = at.candidates[f];
    struct Try {
      const std::string* second;
      float delay;
      int attempt;
    };
    std::vector<Try> tries;
    for (const std::string& second : at.candidates) {
      if (second == first) continue;
      for (const float delay : kProbeDelays) {
        const int secondFrame = at.frame + 2 + std::max(0, Frames(delay) - 2);
        tries.push_back(
            {&second, delay, attempts.Branch(state, {Tap{first, at.frame}, Tap{second, secondFrame}})});
      }
    }
    for (const Try& timed : tries) {
      const AttemptReport& report = attempts.Report(timed.attempt);
      frames_ += report.framesRun;
      // A second object gone by then, or a pair that loses all the same, is no exploit.
      if (report.error.empty() && report.outcome != Outcome::Lost) {
        std::vector<Tap> taps = before;
        taps.insert(taps.end(), report.taps.begin(), report.taps.end());
        // The tries not read yet end with the attempts.
        if (SearchFrom(attempts, timed.attempt, taps, 0, {kProbeStates, 0, limits_.jobs}).solved)
          return TimingExploit{before, first, *timed.second, timed.delay};
      }
      attempts.Drop(timed.attempt);
    }
  }
  return std::nullopt;
}

std::optional<TimingExploit> Solver::ProbeTiming(const SolveResult& result) {
  ForkedAttempts attempts(play_, play_.Replay({}), limits_.jobs);
  frames_ += play_.frame();
  int state = ForkedAttempts::kStart;
  std::vector<Tap> before;
  for (const Tap& next : result.winningTaps) {
    if (auto exploit = ProbeState(attempts, state, before)) return exploit;
    const int following = attempts.Branch(state, {next});
    frames_ += attempts.Report(following).framesRun;
    if (state != ForkedAttempts::kStart) attempts.Drop(state);
    state = following;
    before.push_back(next);
  }
  return std::nullopt;
}

}  // namespace solve
