// Messages between the solver and the forked processes that hold its attempts: a connected Unix stream
// socket carrying length-prefixed messages, each a sequence of whole numbers and texts read back in the
// order they were written. Both ends are the same program (a process and its fork), so numbers travel in
// the machine's own byte order. A peer that has gone reads as the end of the stream; writing to one fails
// instead of raising SIGPIPE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solve {

class Message {
 public:
  Message& Put(std::int64_t number);
  Message& Put(std::string_view text);

  // The next number or text; a message shorter than its reader expects is a std::runtime_error.
  std::int64_t TakeNumber();
  std::string TakeText();

  const std::string& bytes() const { return bytes_; }
  static Message FromBytes(std::string bytes);

 private:
  void Take(void* to, size_t size);

  std::string bytes_;
  size_t read_ = 0;
};

class Channel {
 public:
  // Takes the socket over: it closes with the channel.
  explicit Channel(int fd = -1) : fd_(fd) {}
  ~Channel() { Close(); }
  Channel(Channel&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Channel& operator=(Channel&& other) noexcept;
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // False when the peer has gone.
  bool Send(const Message& message) const;
  // The next message, or nothing at the end of the stream (a message cut short counts as the end).
  std::optional<Message> Receive() const;
  void Close();

  int fd() const { return fd_; }
  bool open() const { return fd_ >= 0; }

 private:
  int fd_;
};

// A listening socket in the abstract namespace, unique to this process, that forked processes connect to.
class Listener {
 public:
  Listener();
  ~Listener() { socket_.Close(); }

  // A new connection to the listener (from any process that knows it); the closed channel on failure.
  Channel Connect() const;
  // The next connection made to it; waits for one.
  Channel Accept() const;
  void Close() { socket_.Close(); }
  int fd() const { return socket_.fd(); }

 private:
  std::string address_;
  Channel socket_;
};

}  // namespace solve
