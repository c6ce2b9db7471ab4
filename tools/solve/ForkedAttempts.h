// Attempts at a level kept alive in forked processes, so that the search goes on from a settled state
// instead of replaying its taps from the start of the level. The cheapest exact snapshot of the headless
// game (one thread, no window, no sound) is the process itself: a state is held by a process that waits,
// suspended, for orders; to try a tap there it forks a child, which shares its memory copy-on-write,
// makes the tap, runs until the level settles and reports the state it reached, then waits in its turn.
// The search and its memo stay in the solver's own process, which reads the reports in the order it asked
// for them, so the answers are the same whatever order the children finish in; up to `jobs` of them run
// at once. Children drop the save store (they must not write through the parent's database connection;
// nothing they would save is read again). Linux only (abstract-namespace sockets, fork).
#pragma once

#include <sys/types.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "solve/Channel.h"
#include "solve/Playthrough.h"

namespace solve {

// What an attempt reached once it settled (or was decided).
struct AttemptReport {
  Outcome outcome = Outcome::Playing;
  std::string key;                      // Playthrough::StateKey
  std::vector<std::string> candidates;  // Playthrough::Candidates
  std::vector<Tap> taps;                // the taps it made since it branched, at their frames
  unsigned mechanics = 0;               // used since the start of the level
  int frame = 0;
  int framesRun = 0;  // simulated since it branched
  std::string error;  // a tap it could not make (its object gone); it went no further
};

// Taps in a message between the solver's processes.
void PutTaps(Message& message, const std::vector<Tap>& taps);
std::vector<Tap> TakeTaps(Message& message);

class ForkedAttempts {
 public:
  static constexpr int kStart = 0;

  // Attempt kStart holds `play`'s current state, which must be settled; `play` stays as it is.
  // `settled` is what Playthrough::Settle (or Replay) said of it.
  ForkedAttempts(Playthrough& play, Outcome settled, int jobs);
  ~ForkedAttempts();  // every process of the attempts ends
  ForkedAttempts(const ForkedAttempts&) = delete;
  ForkedAttempts& operator=(const ForkedAttempts&) = delete;

  // A new attempt that goes on from `from`: each of `taps` at its frame (none before `from`'s frame),
  // then until the level settles. Returns its id; it runs while the caller goes on.
  int Branch(int from, const std::vector<Tap>& taps);
  // Waits for the attempt's report. An attempt whose process failed is a std::runtime_error.
  const AttemptReport& Report(int id);
  // The attempt's process ends once it has reported; its report stays readable.
  void Drop(int id);
  // The attempt is not wanted any more: it ends now, reported or not (its report, if any, stays readable).
  void Discard(int id);
  // Fewer than `jobs` attempts are running: a branch starts at once.
  bool idle() const { return running_ < jobs_; }

 private:
  struct Attempt {
    Channel channel;  // to its process, once it has connected
    pid_t process = -1;
    bool discarded = false;
    std::optional<AttemptReport> report;
    std::string failure;
  };

  void Pump();
  void Accept();
  void Read(int id);
  void Fail(int id, const std::string& why);
  static void Stop(const Attempt& attempt);
  [[noreturn]] void Hold(Channel channel);
  [[noreturn]] void RunAttempt(int id, const std::vector<Tap>& taps);
  void CloseInherited();

  Playthrough& play_;
  int jobs_;
  int running_ = 0;  // branched and not yet reported
  Listener listener_;
  std::deque<Attempt> attempts_;  // by id; reports stay where they are as attempts are added
  pid_t start_ = -1;
};

}  // namespace solve
