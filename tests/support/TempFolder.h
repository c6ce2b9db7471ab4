// Temporary paths for tests, which run as parallel processes: names under the system temp folder that no
// other process or test uses, and a fresh folder for one test that is removed with everything in it when
// the test ends, however it ends.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace gw::testing {

// `<temp>/gw-<prefix>-<pid>-<n><suffix>`: the pid keeps parallel test processes apart, the counter keeps
// apart the paths of one process, repeated runs of a test included.
inline std::filesystem::path UniquePath(std::string_view prefix, std::string_view suffix = {}) {
  static std::atomic<int> counter{0};
  std::string name = "gw-";
  name.append(prefix).append("-").append(std::to_string(::getpid()));
  name.append("-").append(std::to_string(counter++)).append(suffix);
  return std::filesystem::temp_directory_path() / name;
}

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix) : path_(UniquePath(prefix)) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `text` to the file at `name` in the folder, making the folders on the way; returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace gw::testing
