#include "solve/ForkedAttempts.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "services/save/SaveManager.h"

namespace solve {
namespace {

// What a message is, its first number.
enum Kind : std::int64_t { kHello = 1, kReport = 2, kBranch = 3, kBranchFailed = 4 };

Message ReportMessage(int id, const AttemptReport& report) {
  Message message;
  message.Put(kReport).Put(id).Put(static_cast<std::int64_t>(report.outcome)).Put(report.key);
  message.Put(static_cast<std::int64_t>(report.candidates.size()));
  for (const std::string& candidate : report.candidates) message.Put(candidate);
  PutTaps(message, report.taps);
  message.Put(report.mechanics).Put(report.frame).Put(report.framesRun).Put(report.error);
  return message;
}

AttemptReport TakeReport(Message& message) {
  AttemptReport report;
  report.outcome = static_cast<Outcome>(message.TakeNumber());
  report.key = message.TakeText();
  report.candidates.resize(static_cast<size_t>(message.TakeNumber()));
  for (std::string& candidate : report.candidates) candidate = message.TakeText();
  report.taps = TakeTaps(message);
  report.mechanics = static_cast<unsigned>(message.TakeNumber());
  report.frame = static_cast<int>(message.TakeNumber());
  report.framesRun = static_cast<int>(message.TakeNumber());
  report.error = message.TakeText();
  return report;
}

// The settled state `play` stands in.
AttemptReport Describe(const Playthrough& play, Outcome outcome) {
  AttemptReport report;
  report.outcome = outcome;
  report.key = play.StateKey();
  report.candidates = play.Candidates();
  report.mechanics = play.mechanicsUsed();
  report.frame = play.frame();
  return report;
}

// Nothing has come from the other end, not even its end: the process there has not ended (its socket
// closes as it exits, before its id can be reused).
bool StillConnected(const Channel& channel) {
  if (!channel.open()) return false;
  pollfd fd{channel.fd(), POLLIN, 0};
  return ::poll(&fd, 1, 0) == 0;
}

// A forked process never returns into its parent's code: whatever goes wrong in it ends it, and it
// ends without running the parent's exit handlers or flushing the parent's buffered output.
template <typename Body>
[[noreturn]] void InChild(Body&& body) {
  try {
    body();
  } catch (...) {
  }
  ::_exit(1);
}

}  // namespace

void PutTaps(Message& message, const std::vector<Tap>& taps) {
  message.Put(static_cast<std::int64_t>(taps.size()));
  for (const Tap& tap : taps) message.Put(tap.path).Put(tap.frame);
}

std::vector<Tap> TakeTaps(Message& message) {
  std::vector<Tap> taps(static_cast<size_t>(message.TakeNumber()));
  for (Tap& tap : taps) {
    tap.path = message.TakeText();
    tap.frame = static_cast<int>(message.TakeNumber());
  }
  return taps;
}

ForkedAttempts::ForkedAttempts(Playthrough& play, Outcome settled, int jobs)
    : play_(play), jobs_(std::max(1, jobs)) {
  attempts_.emplace_back().report = Describe(play, settled);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::system_error(errno, std::generic_category(), "the solver cannot open a socket");
  Channel ours(ends[0]);
  Channel theirs(ends[1]);
  start_ = ::fork();
  if (start_ < 0) throw std::system_error(errno, std::generic_category(), "the solver cannot fork");
  if (start_ > 0) {
    attempts_[kStart].channel = std::move(ours);
    return;
  }
  InChild([&] {
    std::signal(SIGCHLD, SIG_IGN);  // the attempts' own children are reaped as they end
    Tessaly::SaveManager::SaveManager::UseStore(nullptr);
    ours.Close();
    CloseInherited();
    Hold(std::move(theirs));
  });
}

ForkedAttempts::~ForkedAttempts() {
  // An attempt still running would only find its report unread: it is stopped. Every other process,
  // waiting for orders, sees the end of its channel and ends.
  for (const Attempt& attempt : attempts_) {
    if (!attempt.report) Stop(attempt);
  }
  CloseInherited();
  while (start_ > 0 && ::waitpid(start_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void ForkedAttempts::CloseInherited() {
  for (Attempt& attempt : attempts_) attempt.channel.Close();
  listener_.Close();
}

int ForkedAttempts::Branch(int from, const std::vector<Tap>& taps) {
  Report(from);
  if (!attempts_[from].channel.open())
    throw std::runtime_error("the solver's attempt " + std::to_string(from) +
                             " has no process to branch from");
  while (running_ >= jobs_) Pump();
  const int id = static_cast<int>(attempts_.size());
  Message order;
  order.Put(kBranch).Put(id);
  PutTaps(order, taps);
  if (!attempts_[from].channel.Send(order))
    throw std::runtime_error("the solver's attempt " + std::to_string(from) + " has lost its process");
  attempts_.emplace_back();
  ++running_;
  return id;
}

const AttemptReport& ForkedAttempts::Report(int id) {
  Attempt& attempt = attempts_.at(static_cast<size_t>(id));
  while (!attempt.report && attempt.failure.empty()) Pump();
  if (!attempt.report)
    throw std::runtime_error("the solver's attempt " + std::to_string(id) + " failed: " + attempt.failure);
  return *attempt.report;
}

void ForkedAttempts::Drop(int id) {
  Attempt& attempt = attempts_.at(static_cast<size_t>(id));
  while (!attempt.report && attempt.failure.empty()) Pump();
  attempt.channel.Close();
}

void ForkedAttempts::Discard(int id) {
  Attempt& attempt = attempts_.at(static_cast<size_t>(id));
  if (attempt.discarded) return;
  attempt.discarded = true;
  if (!attempt.report && attempt.failure.empty()) {
    Stop(attempt);
    --running_;
  }
  attempt.channel.Close();
}

// Ends the process of an attempt that has not reported, once it has said who it is.
void ForkedAttempts::Stop(const Attempt& attempt) {
  if (attempt.process > 0 && StillConnected(attempt.channel)) ::kill(attempt.process, SIGKILL);
}

// Waits for the next message from any process: a new attempt saying which one it is, a report, or a
// process that could not fork.
void ForkedAttempts::Pump() {
  std::vector<pollfd> fds{{listener_.fd(), POLLIN, 0}};
  std::vector<int> ids{-1};
  for (size_t id = 0; id < attempts_.size(); ++id) {
    if (!attempts_[id].channel.open()) continue;
    fds.push_back({attempts_[id].channel.fd(), POLLIN, 0});
    ids.push_back(static_cast<int>(id));
  }
  while (::poll(fds.data(), fds.size(), -1) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "the solver cannot wait");
  }
  for (size_t i = 0; i < fds.size(); ++i) {
    if (!fds[i].revents) continue;
    if (ids[i] < 0) {
      Accept();
    } else {
      Read(ids[i]);
    }
  }
}

void ForkedAttempts::Accept() {
  Channel channel = listener_.Accept();
  std::optional<Message> hello = channel.Receive();
  if (!hello || hello->TakeNumber() != kHello) return;
  const std::int64_t id = hello->TakeNumber();
  if (id < 0 || id >= static_cast<std::int64_t>(attempts_.size())) return;
  Attempt& attempt = attempts_[static_cast<size_t>(id)];
  attempt.channel = std::move(channel);
  attempt.process = static_cast<pid_t>(hello->TakeNumber());
  if (!attempt.discarded) return;
  Stop(attempt);
  attempt.channel.Close();
}

void ForkedAttempts::Read(int id) {
  Attempt& attempt = attempts_[static_cast<size_t>(id)];
  std::optional<Message> message = attempt.channel.Receive();
  if (!message) {
    attempt.channel.Close();
    if (!attempt.report && attempt.failure.empty() && !attempt.discarded)
      Fail(id, "its process ended before it reported");
    return;
  }
  const std::int64_t kind = message->TakeNumber();
  const int about = static_cast<int>(message->TakeNumber());
  if (about < 0 || about >= static_cast<int>(attempts_.size()))
    throw std::runtime_error("a bad message from an attempt");
  Attempt& subject = attempts_[static_cast<size_t>(about)];
  if (subject.discarded) return;  // no longer counted as running
  if (kind == kReport) {
    subject.report = TakeReport(*message);
    --running_;
  } else if (kind == kBranchFailed) {
    Fail(about, message->TakeText());
  }
}

void ForkedAttempts::Fail(int id, const std::string& why) {
  attempts_[static_cast<size_t>(id)].failure = why;
  --running_;
}

// The loop of a process holding a settled attempt: each order forks a child that goes on from here.
void ForkedAttempts::Hold(Channel channel) {
  for (;;) {
    std::optional<Message> order = channel.Receive();
    if (!order || order->TakeNumber() != kBranch) ::_exit(0);
    const int id = static_cast<int>(order->TakeNumber());
    const std::vector<Tap> taps = TakeTaps(*order);
    const pid_t child = ::fork();
    if (child == 0) {
      channel.Close();
      RunAttempt(id, taps);
    }
    if (child < 0) channel.Send(Message().Put(kBranchFailed).Put(id).Put(std::strerror(errno)));
  }
}

void ForkedAttempts::RunAttempt(int id, const std::vector<Tap>& taps) {
  InChild([&] {
    Channel channel = listener_.Connect();
    if (!channel.Send(Message().Put(kHello).Put(id).Put(::getpid()))) ::_exit(1);
    const int start = play_.frame();
    AttemptReport report;
    Outcome outcome = Outcome::Playing;
    try {
      for (const Tap& tap : taps) {
        if (tap.frame < play_.frame()) throw std::runtime_error("taps out of order at " + tap.path);
        play_.RunFrames(tap.frame - play_.frame());
        report.taps.push_back(play_.TapNow(tap.path));
      }
      outcome = play_.Settle();
    } catch (const std::runtime_error& error) {
      report.error = error.what();
    }
    const std::vector<Tap> made = std::move(report.taps);
    const std::string error = std::move(report.error);
    report = Describe(play_, outcome);
    report.taps = made;
    report.error = error;
    report.framesRun = play_.frame() - start;
    if (!channel.Send(ReportMessage(id, report))) ::_exit(0);
    Hold(std::move(channel));
  });
}

}  // namespace solve
