/*
 * Judges levels in child processes: Start forks a child that judges one level and sends the
 * verdict back over a socket pair, and Finish turns that message into a verdict again in the
 * parent. JudgeInParallel keeps the children going, polls their channels and parks early verdicts
 * until their turn. VerdictMessage and TakeVerdict form a pair: values are read purely by
 * position, so a field added to one must be added at the same place in the other.
 */
#include "solve/ParallelJudge.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include "solve/Channel.h"
#include "solve/ForkedAttempts.h"

namespace solve {
namespace {

// Seconds travel as whole microseconds, so 1.25 becomes 1250000 and TakeVerdict divides it back.
// The number of problems goes ahead of their texts, since the reader has to know how many to take.
Message VerdictMessage(const LevelVerdict& verdict) {
  const SolveResult& r = verdict.result;
  Message message;
  message.Put(verdict.index).Put(verdict.name).Put(verdict.recordedPar).Put(verdict.teaches);
  message.Put(r.solved).Put(r.exhausted).Put(r.par).Put(r.firstTaps).Put(r.losingFirstTaps).Put(r.deadEnds);
  message.Put(r.states).Put(r.attempts).Put(r.frames).Put(r.anyLoss).Put(r.stuck);
  PutTaps(message, r.winningTaps);
  message.Put(verdict.frames).Put(static_cast<std::int64_t>(verdict.seconds * 1e6));
  message.Put(static_cast<std::int64_t>(verdict.problems.size()));
  for (const std::string& problem : verdict.problems) message.Put(problem);
  return message;
}

LevelVerdict TakeVerdict(Message& message) {
  LevelVerdict verdict;
  SolveResult& r = verdict.result;
  verdict.index = static_cast<int>(message.TakeNumber());
  verdict.name = message.TakeText();
  verdict.recordedPar = static_cast<int>(message.TakeNumber());
  verdict.teaches = message.TakeText();
  // The flags and counts are taken in groups that follow the order they were put in: two flags,
  // six counts, the frames, then the last two flags.
  for (bool* flag : {&r.solved, &r.exhausted}) *flag = message.TakeNumber() != 0;
  for (int* count : {&r.par, &r.firstTaps, &r.losingFirstTaps, &r.deadEnds, &r.states, &r.attempts})
    *count = static_cast<int>(message.TakeNumber());
  r.frames = message.TakeNumber();
  for (bool* flag : {&r.anyLoss, &r.stuck}) *flag = message.TakeNumber() != 0;
  r.winningTaps = TakeTaps(message);
  verdict.frames = message.TakeNumber();
  verdict.seconds = static_cast<double>(message.TakeNumber()) / 1e6;
  verdict.problems.resize(static_cast<size_t>(message.TakeNumber()));
  for (std::string& problem : verdict.problems) problem = message.TakeText();
  return verdict;
}

// The verdict keeps its default values apart from the index, and the one problem stops it from
// counting as passed.
LevelVerdict Failed(int level, const std::string& why) {
  LevelVerdict failed;
  failed.index = level;
  failed.problems.push_back(why);
  return failed;
}

// One level's process, seen from the parent.
struct Run {
  pid_t process = -1;
  Channel channel;
  std::filesystem::path folder;
};

// Only the parent returns from here; the child judges, sends its verdict and exits.
Run Start(levelcheck::LevelSession& session, int level, const VerdictOptions& options) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::system_error(errno, std::generic_category(), "the solver cannot open a socket");
  // The folder is named before the fork, so the child that fills it and the parent that removes it
  // agree on the path: process 4100 and level 7 give "gw-solve-4100-level-7".
  Run run{-1, Channel(ends[0]),
          std::filesystem::temp_directory_path() /
              ("gw-solve-" + std::to_string(::getpid()) + "-level-" + std::to_string(level))};
  Channel theirs(ends[1]);
  run.process = ::fork();
  if (run.process < 0) throw std::system_error(errno, std::generic_category(), "the solver cannot fork");
  if (run.process > 0) return run;
  LevelVerdict verdict;
  try {
    run.channel.Close();
    session.MoveStoreTo(run.folder);
    verdict = Judge(session, level, options);
  } catch (const std::exception& error) {
    verdict = Failed(level, std::string("judging it failed: ") + error.what());
  }
  ::_exit(theirs.Send(VerdictMessage(verdict)) ? 0 : 1);  // nothing of the parent's (exit handlers,
                                                          // buffered output) runs here
}

// The message is read before the wait: a child blocked on sending a long verdict could not exit
// until someone reads it.
LevelVerdict Finish(Run& run, int level) {
  std::optional<Message> message = run.channel.Receive();
  run.channel.Close();
  while (::waitpid(run.process, nullptr, 0) < 0 && errno == EINTR) {
  }
  std::error_code ignored;
  // With an error code a failed removal does not throw, so the verdict already received is still
  // returned.
  std::filesystem::remove_all(run.folder, ignored);
  return message ? TakeVerdict(*message) : Failed(level, "the process judging it ended without a verdict");
}

}  // namespace

void JudgeInParallel(levelcheck::LevelSession& session, const std::vector<int>& levels,
                     const VerdictOptions& options, int parallel,
                     const std::function<void(const LevelVerdict&)>& onVerdict) {
  std::map<size_t, Run> running;  // by position in `levels`
  std::map<size_t, LevelVerdict> done;
  size_t next = 0;
  size_t handed = 0;
  while (handed < levels.size()) {
    // At least one child runs even when `parallel` is zero or negative; otherwise the poll below
    // would wait forever on nothing.
    while (next < levels.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
      running.emplace(next, Start(session, levels[next], options));
      ++next;
    }
    // Filled in the map's order, so that entry i belongs to the i-th run in the loop below, which
    // erases only runs it has already passed.
    std::vector<pollfd> fds;
    for (const auto& [position, run] : running) fds.push_back({run.channel.fd(), POLLIN, 0});
    while (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "the solver cannot wait");
    }
    size_t i = 0;
    for (auto it = running.begin(); it != running.end(); ++i) {
      // Any event counts, a hang-up included, so a child that died without sending is collected
      // too.
      if (!fds[i].revents) {
        ++it;
        continue;
      }
      done.emplace(it->first, Finish(it->second, levels[it->first]));
      it = running.erase(it);
    }
    // `handed` is the next position due. If position 1 finishes first it stays in `done`; once 0
    // arrives, both are handed on in this one loop.
    for (auto it = done.find(handed); it != done.end(); it = done.find(handed)) {
      onVerdict(it->second);
      done.erase(it);
      ++handed;
    }
  }
}

}  // namespace solve
