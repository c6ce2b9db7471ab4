// A fresh folder under the system temp folder for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace gw::test {

class TempFolder {
 public:
  TempFolder() : path_(UniquePath()) { std::filesystem::create_directories(path_); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static std::filesystem::path UniquePath() {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("gw-save-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  }

  std::filesystem::path path_;
};

}  // namespace gw::test
