// Finds and creates the player's data folder, where the save store keeps its database. First match wins:
// the folder given on the command line (--data-dir), then $GREENWAVE_DATA_DIR, then
// $XDG_DATA_HOME/greenwave, then $HOME/.local/share/greenwave. Empty variables count as unset, and a
// relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace gw {

class SaveLocation {
 public:
  // Reads one environment variable; tests pass their own table instead of the process environment.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  static std::optional<std::string> ProcessEnvironment(const char* name);

  // Where the data folder is, without touching the disk. Throws std::runtime_error when nothing names a
  // folder (no override and neither of the variables nor HOME set).
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideFolder,
                                       const Environment& environment = ProcessEnvironment);

  // Resolves the folder and creates it with its parents. Throws std::runtime_error naming the folder when
  // it cannot be created or exists as something other than a folder.
  static std::filesystem::path Prepare(const std::optional<std::filesystem::path>& overrideFolder,
                                       const Environment& environment = ProcessEnvironment);

  // Creates `folder` with its parents, with the same error as Prepare.
  static void CreateFolder(const std::filesystem::path& folder);
};

}  // namespace gw
