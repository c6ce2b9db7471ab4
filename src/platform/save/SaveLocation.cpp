/*
 * Picks the data folder from an ordered list of sources and, on request, makes sure it exists.
 * Resolve only reads the override and the environment, through a function that callers can
 * replace; Prepare passes its result to CreateFolder. Failures at either step surface as
 * std::runtime_error.
 */
#include "platform/save/SaveLocation.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace gw {
namespace {

constexpr const char* kAppFolder = "greenwave";

std::optional<std::filesystem::path> NonEmptyVariable(const SaveLocation::Environment& environment,
                                                      const char* name) {
  auto value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  return std::filesystem::path(*value);
}

}  // namespace

std::optional<std::string> SaveLocation::ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  // Copied because a later change to the environment may invalidate getenv's pointer.
  return std::string(value);
}

std::filesystem::path SaveLocation::Resolve(const std::optional<std::filesystem::path>& overrideFolder,
                                            const Environment& environment) {
  if (overrideFolder && !overrideFolder->empty()) return *overrideFolder;
  if (auto folder = NonEmptyVariable(environment, "GREENWAVE_DATA_DIR")) return *folder;
  // With XDG_DATA_HOME=data and HOME=/home/player, the relative path is skipped and the result is
  // /home/player/.local/share/greenwave.
  if (auto dataHome = NonEmptyVariable(environment, "XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
    return *dataHome / kAppFolder;
  }
  if (auto home = NonEmptyVariable(environment, "HOME")) return *home / ".local" / "share" / kAppFolder;
  throw std::runtime_error(
      "save store: no data folder: pass --data-dir or set GREENWAVE_DATA_DIR, XDG_DATA_HOME or HOME");
}

std::filesystem::path SaveLocation::Prepare(const std::optional<std::filesystem::path>& overrideFolder,
                                            const Environment& environment) {
  std::filesystem::path folder = Resolve(overrideFolder, environment);
  CreateFolder(folder);
  return folder;
}

void SaveLocation::CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // The return value is no help, as it is false for a folder that already exists; the error code
  // and the is_directory test decide instead. The non-throwing overload lets the final message
  // name the folder.
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder, error)) return;
  const std::string reason = error ? error.message() : "a file of that name is in the way";
  throw std::runtime_error("save store: cannot create the data folder " + folder.string() + ": " + reason);
}

}  // namespace gw
