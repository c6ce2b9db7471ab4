// The level checker: builds every level of the level list headless, as the play scene does, and reports
// what would spoil it (see LevelChecks.h). With --shots it also saves each level's opening view as a PNG.
//   gw_levelcheck [--assets DIR] [--level N] [--shots DIR]
// Exits with 1 when any level has a problem.
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "levelcheck/LevelChecks.h"
#include "levelcheck/LevelSession.h"
#include "platform/app/desktop/PngFile.h"
#include "platform/app/desktop/RunOptions.h"

namespace {

struct Options {
  std::filesystem::path assets = gw::RunOptions::DefaultAssetsDir();
  std::optional<int> level;  // one-based
  std::filesystem::path shots;
};

int Usage() {
  std::cerr << "usage: gw_levelcheck [--assets DIR] [--level N] [--shots DIR]\n";
  return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (arg == "--assets") {
      options.assets = value;
    } else if (arg == "--level") {
      size_t used = 0;
      options.level = std::stoi(value, &used);
      if (used != value.size()) return std::nullopt;
    } else if (arg == "--shots") {
      options.shots = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Checks one level; true when it has no problem. `count` receives the length of the level list.
bool CheckOne(const Options& options, int index, int* count = nullptr) {
  levelcheck::LevelSession session(options.assets, index);
  if (count) *count = session.levelCount();
  if (index < 0 || index >= session.levelCount())
    throw std::runtime_error("there is no level " + std::to_string(index + 1) + " (the list has " +
                             std::to_string(session.levelCount()) + ")");
  std::vector<std::string> problems =
      index == 0 || count == nullptr ? levelcheck::CheckGameData(session) : std::vector<std::string>{};
  session.RunSeconds(2.f);  // the camera's opening move has ended
  for (std::string& problem : levelcheck::CheckLevel(session)) problems.push_back(std::move(problem));
  std::cout << "level " << index + 1 << " \"" << session.definition().levelName << "\" ("
            << session.definition().assetPath()
            << "): " << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problem(s)") << "\n";
  for (const std::string& problem : problems) std::cout << "  " << problem << "\n";
  if (!options.shots.empty()) {
    std::filesystem::create_directories(options.shots);
    const auto file = options.shots / ("Level" + std::to_string(index + 1) + ".png");
    gw::WritePng(file, session.Screenshot());
    std::cout << "  view: " << file.string() << "\n";
  }
  return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options;
  try {
    options = Parse(argc, argv);
  } catch (const std::logic_error&) {  // a level number that is not one
  }
  if (!options) return Usage();
  bool clean = true;
  try {
    if (options->level) return CheckOne(*options, *options->level - 1) ? 0 : 1;
    int count = 1;  // known once the first level is built
    for (int index = 0; index < count; ++index) clean = CheckOne(*options, index, &count) && clean;
  } catch (const std::exception& e) {
    std::cerr << "gw_levelcheck: " << e.what() << "\n";
    return 1;
  }
  return clean ? 0 : 1;
}
