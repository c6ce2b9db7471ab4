// Entry point of the Green Wave executable: parses the command line, sets up the run's services and
// hands over to the window app or the headless runner. Exit codes: 0 success, 1 an error (a bad file,
// a failed script step, a screenshot that could not be written), 2 no display for the window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

#include "main/devmenu/CheatPanel.h"
#include "main/game/GameContent.h"
#include "main/sample/SampleTypes.h"
#include "platform/app/desktop/DesktopApp.h"
#include "platform/app/desktop/GlWindow.h"
#include "platform/app/desktop/HeadlessRunner.h"
#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "services/AppServices.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitNoDisplay = 2;

struct CommandLine {
  gw::RunOptions run;
  services::AppServicesOptions services;
  bool events = false;
  bool verbose = false;
  // Options whose absence matters, read as plain values first.
  int frames = 0;
  double seconds = 0.0;
  std::string dataDir;
  std::string remoteConfig;
};

void AddOptions(CLI::App& app, CommandLine& line) {
  gw::RunOptions& run = line.run;
  app.add_flag("--headless", run.headless,
               "Run without a window or sound, with fixed 1/60 s frames (for scripts, replays and tests)");
  const std::string sides = " in pixels, 1 to " + std::to_string(gw::RunOptions::kMaxSurfaceSide);
  app.add_option("--width", run.width, "Window (or headless screen) width" + sides)->capture_default_str();
  app.add_option("--height", run.height, "Window (or headless screen) height" + sides)->capture_default_str();
  app.add_option("--seed", run.seed, "Seed of the random source")->capture_default_str();
  // Ranges are checked by RunOptions::Validate, after parsing.
  app.add_option("--frames", line.frames, "Stop after this many frames");
  app.add_option("--seconds", line.seconds,
                 "Stop after this much game time (0 to " +
                     std::to_string(static_cast<int>(gw::RunOptions::kMaxSeconds)) + ")");
  app.add_option("--script", run.script, "JSON input script of taps and keys, by frame")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", run.screenshot, "Write the last frame to this PNG file");
  app.add_option("--scene", run.scene, "Start this scene of assets/scenes/scenes.json")
      ->capture_default_str();
  app.add_option("--assets", run.assetsDir, "The assets folder")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  app.add_flag("--events", line.events,
               "Print outcome events and log lines as JSON lines on standard output");
  app.add_flag("--dev", run.devMenu,
               "Open the development menu with F1 (gold, diamonds, a level up, an instant win, any level)");
  app.add_flag("--verbose", line.verbose,
               "Also print the game's informational log lines (warnings and errors always show)");
  // For determinism checks, so left out of --help.
  app.add_flag("--state-hash", run.stateHash,
               "Report a hash of the game state after every frame (with --events)")
      ->group("");
  app.add_option("--data-dir", line.dataDir,
                 "Folder for saved progress and analytics (default: $GREENWAVE_DATA_DIR, "
                 "else $XDG_DATA_HOME/greenwave, else ~/.local/share/greenwave)");
  app.add_option("--remote-config", line.remoteConfig,
                 "JSON file of remote configuration values (key -> text)")
      ->check(CLI::ExistingFile);
  const std::string headlessDefault =
      "Headless runs without --frames, --seconds or a script's quitAfter stop after " +
      std::to_string(gw::RunOptions::kDefaultHeadlessFrameCap) + " frames unless the game quits first.";
  app.footer(headlessDefault + "\nExit codes: 0 success, 1 error, 2 no display (use --headless).");
}

void ApplyPresence(const CLI::App& app, CommandLine& line) {
  gw::Debug::SetInfoLinesShown(line.verbose);
  if (app.count("--frames")) line.run.frames = line.frames;
  if (app.count("--seconds")) line.run.seconds = line.seconds;
  if (!line.dataDir.empty()) line.services.dataDir = line.dataDir;
  if (!line.remoteConfig.empty()) line.services.remoteConfig = line.remoteConfig;
}

int RunHeadless(const CommandLine& line) {
  gw::HeadlessRunner runner(line.run);
  const gw::RunResult result = runner.Run();
  if (!line.events) {
    std::cout << "greenwave: ran " << result.framesRun << " frames"
              << (result.quitRequested ? " (the game quit)" : "") << '\n';
  }
  return result.exitCode;
}

int Play(const CommandLine& line) {
  services::AppServices services(line.services);
  game::RegisterGameContent();
  gw::sample::RegisterSampleContent();
  if (line.run.headless) return RunHeadless(line);
  // Made before the app: it mirrors the records from the first load on, and outlives the menu.
  game::CheatPanel cheats;
  gw::DesktopApp app(line.run);
  if (line.run.devMenu) cheats.AddTo(app.devMenu());
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Green Wave - a traffic-light puzzle game"};
  app.set_version_flag("--version", std::string("greenwave ") + GW_VERSION);
  CommandLine line;
  AddOptions(app, line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here with 0; every bad option is the documented 1, not CLI11's own codes.
    return app.exit(e) == 0 ? 0 : kExitFailure;
  }
  ApplyPresence(app, line);
  try {
    line.run.Validate();
  } catch (const std::invalid_argument& e) {
    std::cerr << "greenwave: " << e.what() << "\nRun with --help for more information.\n";
    return kExitFailure;
  }

  std::unique_ptr<gw::RunEventOutput> events;
  if (line.events) events = std::make_unique<gw::RunEventOutput>(std::cout);
  try {
    return Play(line);
  } catch (const gw::NoDisplayError& e) {
    std::cerr << "greenwave: cannot open the game window: " << e.what()
              << ".\nRun with --headless to play without a window.\n";
    return kExitNoDisplay;
  } catch (const std::exception& e) {
    std::cerr << "greenwave: " << e.what() << '\n';
    return kExitFailure;
  }
}
