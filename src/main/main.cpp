// Entry point of the Green Wave executable: parses the command line and starts the game.
#include <CLI/CLI.hpp>

#include <iostream>

#include "services/AppServices.h"

int main(int argc, char** argv) {
  CLI::App app{"Green Wave - a traffic-light puzzle game"};
  app.set_version_flag("--version", std::string("greenwave ") + GW_VERSION);
  std::string dataDir;
  std::string remoteConfig;
  app.add_option("--data-dir", dataDir,
                 "Folder for saved progress and analytics (default: $GREENWAVE_DATA_DIR, "
                 "else $XDG_DATA_HOME/greenwave, else ~/.local/share/greenwave)");
  app.add_option("--remote-config", remoteConfig, "JSON file of remote configuration values (key -> text)")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  services::AppServicesOptions options;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!remoteConfig.empty()) options.remoteConfig = remoteConfig;
  try {
    services::AppServices services(options);
    std::cout << "greenwave " << GW_VERSION << ": progress is kept in " << services.dataFolder().string()
              << "\nThe game window is not built yet; try --help.\n";
  } catch (const std::exception& e) {
    std::cerr << "greenwave: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
