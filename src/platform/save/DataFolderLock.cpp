#include "platform/save/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace gw {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& reason) {
  throw std::runtime_error("cannot lock the data folder " + folder.string() + ": " + reason);
}

// Non-blocking, so a FIFO under the lock file's name is refused instead of waiting for a writer.
int OpenLockFile(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / DataFolderLock::kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  // A folder we may not write to still locks through a lock file that is already there.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Refuse(folder, file.string() + ": " + std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Refuse(folder, file.string() + " is not a regular file");
  }
  return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : fd_(OpenLockFile(folder)) {
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(fd_);
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("the data folder " + folder.string() +
                             " is in use by another copy of the game; close it or pass another --data-dir");
  }
  Refuse(folder, std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
  ::close(fd_);  // releases the lock
}

}  // namespace gw
