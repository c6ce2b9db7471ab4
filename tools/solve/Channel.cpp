/*
 * Packs numbers and texts into one byte string and carries it whole over a stream socket. Put
 * appends to the string, Send writes its length and then its bytes, and Receive reads those two
 * parts back and hands them to the Take calls, which move a read position forward. Nothing in the
 * bytes tells a number from a text, so a reader must take the same kinds in the same order as the
 * writer put them. Listener supplies the connected sockets; a forked child can call Connect
 * because it inherits the address string.
 */
#include "solve/Channel.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace solve {
namespace {

// One send may accept only part of the data, so the loop goes on from the first unsent byte. An
// interrupted call has moved nothing and is simply repeated.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, char* data, size_t size) {
  while (size > 0) {
    const ssize_t got = ::recv(fd, data, size, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the peer closed its end, which ends the read just as an error does. A request for
    // zero bytes never gets here, so an empty message still succeeds.
    if (got <= 0) return false;
    data += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// Reads errno, so call it straight after the failed call, before anything else can overwrite it.
std::system_error SocketError(const char* what) {
  return std::system_error(errno, std::generic_category(), what);
}

// The abstract-namespace address: a leading zero byte, then the name (no file is made).
socklen_t AddressOf(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  // Every byte within the length counts as part of an abstract name, so the unused zeros of
  // sun_path must stay out. A 13-character name gives 2 + 1 + 13 = 16.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

}  // namespace

Message& Message::Put(std::int64_t number) {
  bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
  return *this;
}

// "ab" takes 10 bytes: 8 for the length, 2 for the characters.
Message& Message::Put(std::string_view text) {
  Put(static_cast<std::int64_t>(text.size()));
  bytes_.append(text);
  return *this;
}

void Message::Take(void* to, size_t size) {
  // read_ never passes the end of bytes_, so this subtraction cannot wrap.
  if (bytes_.size() - read_ < size)
    throw std::runtime_error("a message between the solver's processes is cut short");
  std::memcpy(to, bytes_.data() + read_, size);
  read_ += size;
}

std::int64_t Message::TakeNumber() {
  std::int64_t number = 0;
  Take(&number, sizeof number);
  return number;
}

std::string Message::TakeText() {
  const std::int64_t size = TakeNumber();
  if (size < 0) throw std::runtime_error("a message between the solver's processes holds a bad text");
  std::string text(static_cast<size_t>(size), '\0');
  Take(text.data(), text.size());
  return text;
}

Message Message::FromBytes(std::string bytes) {
  Message message;
  message.bytes_ = std::move(bytes);
  return message;
}

Channel& Channel::operator=(Channel&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool Channel::Send(const Message& message) const {
  const std::uint64_t size = message.bytes().size();
  return WriteAll(fd_, reinterpret_cast<const char*>(&size), sizeof size) &&
         WriteAll(fd_, message.bytes().data(), message.bytes().size());
}

std::optional<Message> Channel::Receive() const {
  std::uint64_t size = 0;
  if (!ReadAll(fd_, reinterpret_cast<char*>(&size), sizeof size)) return std::nullopt;
  std::string bytes(size, '\0');
  if (!ReadAll(fd_, bytes.data(), bytes.size())) return std::nullopt;
  return Message::FromBytes(std::move(bytes));
}

void Channel::Close() {
  if (fd_ >= 0) ::close(fd_);
  // The -1 makes a second Close do nothing; otherwise the destructor could close a descriptor
  // number that had since been reused.
  fd_ = -1;
}

Listener::Listener() {
  static std::atomic<int> counter{0};
  // The process id separates processes, the counter separates listeners within one process.
  address_ = "gw-solve-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  socket_ = Channel(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket_.open()) throw SocketError("the solver cannot open a socket");
  sockaddr_un address;
  const socklen_t length = AddressOf(address_, address);
  if (::bind(socket_.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::listen(socket_.fd(), SOMAXCONN) != 0)
    throw SocketError("the solver cannot listen on its socket");
}

Channel Listener::Connect() const {
  Channel channel(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_un address;
  const socklen_t length = AddressOf(address_, address);
  if (channel.open() && ::connect(channel.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
    channel.Close();
  return channel;
}

Channel Listener::Accept() const {
  for (;;) {
    const int fd = ::accept4(socket_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return Channel(fd);
    if (errno != EINTR) throw SocketError("the solver cannot accept a connection");
  }
}

}  // namespace solve
