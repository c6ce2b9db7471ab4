// Entry point of the Green Wave executable: parses the command line and starts the game.
#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"Green Wave - a traffic-light puzzle game"};
  app.set_version_flag("--version", std::string("greenwave ") + GW_VERSION);
  CLI11_PARSE(app, argc, argv);
  std::cout << "greenwave " << GW_VERSION << ": the game window is not built yet; try --help\n";
  return 0;
}
