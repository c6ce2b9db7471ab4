// Reading the game's own files (assets, scripts, the save database) only when they are plain files. A
// FIFO, a device or a folder under a file's name would make a plain open or read wait forever or fail
// obscurely, so each is refused with a reason that names what is there instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gw {

// Why `file` is not a regular file ("it is a FIFO", "it does not exist", ...), or nothing when it is one.
// Symbolic links are followed.
std::optional<std::string> RegularFileProblem(const std::filesystem::path& file);

struct FileText {
  std::string text;
  std::optional<std::string> problem;  // set when the file could not be read; `text` is then empty
  bool missing = false;                // nothing is there under that name
};

// The whole file. The file is opened without blocking and checked before a byte is read, so a FIFO put
// in its place between a check and the open is refused too.
FileText ReadRegularFile(const std::filesystem::path& file);

}  // namespace gw
