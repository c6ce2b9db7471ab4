// Keeps the player's data folder to one running copy of the game. Two copies on one folder would each
// load the records at start and then overwrite each other's saves, so the second copy is refused at
// start instead: the lock is an exclusive flock on <folder>/greenwave.lock, held for as long as the
// object lives and released by the system when the process ends however it ends (a kill included), so a
// crashed game never leaves the folder locked.
#pragma once

#include <filesystem>

namespace gw {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "greenwave.lock";

  // Takes the lock without waiting. Throws std::runtime_error naming the folder when another process
  // holds it, or when the lock file cannot be opened (or is not a regular file).
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace gw
