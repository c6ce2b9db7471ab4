// The run's persistence and reporting services, set up once at start-up: the player's data folder (locked
// for this copy of the game alone), the save store behind SaveManager and the stored preferences, the
// analytics output and the remote configuration values. Everything is released (and the services emptied)
// when it goes away.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/save/DataFolderLock.h"
#include "platform/save/SaveStore.h"

namespace services {

struct AppServicesOptions {
  std::optional<std::filesystem::path> dataDir;       // --data-dir; else the environment decides
  std::optional<std::filesystem::path> remoteConfig;  // --remote-config; else no remote keys
};

class AppServices {
 public:
  // Throws std::runtime_error with a message for the player when the data folder or the remote
  // configuration file cannot be used, or when another copy of the game holds the data folder.
  explicit AppServices(const AppServicesOptions& options);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  gw::SaveStore& store() { return *store_; }

 private:
  std::filesystem::path dataFolder_;
  gw::DataFolderLock lock_;  // taken before the store opens, released after it closes
  std::unique_ptr<gw::SaveStore> store_;
};

}  // namespace services
