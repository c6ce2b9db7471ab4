// Forked helpers for the multi-process save tests: a child process that runs a function and exits with
// its result, and a pipe the parent and child talk through. The child never returns into the test runner.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace gw::test {

class Pipe {
 public:
  Pipe() {
    if (::pipe(ends_) != 0) throw std::runtime_error("pipe failed");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void CloseRead() { Close(ends_[0]); }
  void CloseWrite() { Close(ends_[1]); }

  // Blocks until a whole value arrives; nothing once every writer has closed its end.
  template <typename T>
  std::optional<T> Read() {
    T value{};
    auto* bytes = reinterpret_cast<char*>(&value);
    for (std::size_t got = 0; got < sizeof value;) {
      const ssize_t n = ::read(ends_[0], bytes + got, sizeof value - got);
      if (n <= 0) return std::nullopt;
      got += static_cast<std::size_t>(n);
    }
    return value;
  }

  // Writes up to PIPE_BUF bytes are atomic, so a value is never split by a kill.
  template <typename T>
  bool Write(const T& value) {
    return ::write(ends_[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
  }

 private:
  static void Close(int& end) {
    if (end >= 0) ::close(end);
    end = -1;
  }

  int ends_[2] = {-1, -1};
};

class ChildProcess {
 public:
  // The child runs `body` and exits with its result, or 100 when it throws. It leaves through _exit so
  // that nothing of the parent's (test runner state, open stores) is torn down twice.
  explicit ChildProcess(const std::function<int()>& body) : pid_(::fork()) {
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ != 0) return;
    int result = 100;
    try {
      result = body();
    } catch (const std::exception& error) {
      std::cerr << "child " << ::getpid() << ": " << error.what() << std::endl;
    }
    ::_exit(result);
  }
  ~ChildProcess() {
    if (!reaped_) Kill();
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit code, or minus the signal that ended the child.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  int Kill() {
    ::kill(pid_, SIGKILL);
    return Wait();
  }

 private:
  pid_t pid_;
  bool reaped_ = false;
};

}  // namespace gw::test
