// Shared by the libFuzzer targets: each feeds its input through one of the game's readers, the way the
// game reads such a file, and accepts a clear refusal (a DataFileError, or the problem text a reader
// returns). Anything else escaping a reader is a fault and ends the run as a crash, as do the sanitizers'
// findings, hangs and runaway memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include <exception>

#include "platform/data/DataFileError.h"
#include "platform/log/Debug.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under `parent` for the files a reader wants to open, removed when the
// run ends (libFuzzer ends with exit(), after which static objects go). One per process.
inline const std::filesystem::path& ScratchFolder(
    std::string_view name, const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
  struct Owned {
    std::filesystem::path path;
    ~Owned() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Owned folder = [&] {
    Owned made{parent / ("gw-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(made.path);
    return made;
  }();
  return folder.path;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Runs one read; a clear refusal (DataFileError) ends it quietly, anything else goes on to libFuzzer.
template <typename Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const gw::DataFileError&) {
  }
}

// Readers log warnings for what they skip; a fuzz run would drown in them.
inline void SilenceLog() {
  gw::Debug::SetSink([](const gw::LogLine&) {});
}

}  // namespace fuzz
