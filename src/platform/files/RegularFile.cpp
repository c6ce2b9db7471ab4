/*
 * Checks what kind of file a path names and reads regular files whole. RegularFileProblem looks
 * only at the path, while ReadRegularFile opens first and checks the open descriptor, so the file
 * it checks is the one it reads. Failures come back as text, not exceptions.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gw {
namespace {

// An empty result means the file is regular; both callers test for that.
std::string KindProblem(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISDIR(mode)) return "it is a folder, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

std::string ErrnoProblem(int error) {
  if (error == ENOENT) return "it does not exist";
  return std::strerror(error);
}

// Closes the descriptor on every return path of the reader; a negative value from a failed open is
// skipped.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> RegularFileProblem(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return ErrnoProblem(errno);
  std::string problem = KindProblem(info.st_mode);
  if (problem.empty()) return std::nullopt;
  return problem;
}

FileText ReadRegularFile(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_CLOEXEC keeps the
  // descriptor out of programs started by exec.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return {{}, ErrnoProblem(errno), errno == ENOENT};
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return {{}, ErrnoProblem(errno)};
  if (std::string problem = KindProblem(info.st_mode); !problem.empty()) return {{}, problem};
  FileText result;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) return result;
    // A signal that interrupts the read before data arrives is no failure, so the read is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    // Text gathered so far is dropped, so a caller never gets part of a file along with a problem.
    if (n < 0) return {{}, ErrnoProblem(errno)};
    result.text.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace gw
