/*
 * Runs one editing command on one level file. RunLevelTool splits the arguments and refuses
 * unknown commands, Run builds the level from the assets folder, RunOperation changes the live
 * objects, and LevelFile then gives the new text. The file is replaced only after the operation
 * and the serialising have both succeeded, and not at all when nothing changed. Failures travel as
 * exceptions to RunLevelTool, which turns them into a message and exit code 1.
 */
#include "leveltool/LevelTool.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/installers/GameObjListSO.h"
#include "leveltool/LevelFile.h"
#include "main/game/GameContent.h"
#include "platform/app/Engine.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/DataFileError.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/leveltools/ObjectSpawner.h"
#include "traffic/leveltools/TrafficLevelHelper.h"

namespace leveltool {
namespace {

constexpr const char* kLevelElements = "data/LevelElements.json";

// Bad input from the command line. Its own type lets RunLevelTool print the usage text after the
// message, which other failures do not get.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Command {
  std::filesystem::path assets = gw::RunOptions::DefaultAssetsDir();
  std::string name;
  std::filesystem::path level;
  std::vector<std::string> rest;
};

Command ParseCommand(const std::vector<std::string>& args) {
  Command command;
  size_t i = 0;
  // --assets is recognised only ahead of the command; after the level file it lands in `rest`,
  // where the command's own parsing meets it.
  if (i < args.size() && args[i] == "--assets") {
    if (i + 1 >= args.size()) throw UsageError("--assets needs a folder");
    command.assets = args[i + 1];
    i += 2;
  }
  if (i + 2 > args.size()) throw UsageError("a command and a level file are needed");
  command.name = args[i];
  command.level = args[i + 1];
  command.rest.assign(args.begin() + static_cast<std::ptrdiff_t>(i + 2), args.end());
  return command;
}

// The whole of `text` read by `read` (std::stof, std::stoi), or nothing.
template <typename Read>
auto ReadWhole(const std::string& text, Read read) -> std::optional<decltype(read(text, nullptr))> {
  size_t used = 0;
  try {
    auto value = read(text, &used);
    // std::stof and std::stoi stop at the first character they cannot use, so "12abc" gives 12
    // with 2 of 5 characters used and is refused. What they throw for text without a number, or
    // for one out of range, also ends as nothing.
    if (used > 0 && used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

float ParseFloat(const std::string& text, const std::string& what) {
  const auto value = ReadWhole(text, [](const std::string& t, size_t* used) { return std::stof(t, used); });
  // std::stof accepts "inf" and "nan", which make no usable position or angle, so they are refused
  // here.
  if (!value || !std::isfinite(*value)) throw UsageError(what + " must be a number, got \"" + text + "\"");
  return *value;
}

int ParseCount(const std::string& text) {
  const auto value = ReadWhole(text, [](const std::string& t, size_t* used) { return std::stoi(t, used); });
  if (!value || *value < 1 || *value > 1000)
    throw UsageError("--count must be a whole number from 1 to 1000, got \"" + text + "\"");
  return *value;
}

gw::Vector3 ParseVector(const std::string& text, const std::string& what) {
  std::vector<float> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(ParseFloat(part, what));
  // An empty part, as in "1,,3", has already been refused by ParseFloat; "1,2" gets this far with
  // two parts.
  if (parts.size() != 3) throw UsageError(what + " must be three numbers X,Y,Z, got \"" + text + "\"");
  return {parts[0], parts[1], parts[2]};
}

template <typename Enum>
Enum ParseEnum(const std::string& text, const std::string& prefix, const std::string& what) {
  // Collected on the way so that a failed match can list the accepted names, without the prefix
  // the user does not type.
  std::string names;
  for (const gw::EnumEntry& entry : gw::EnumNames<Enum>::Get()) {
    const std::string name(entry.name);
    if (name == prefix + text) return static_cast<Enum>(entry.value);
    names += (names.empty() ? "" : ", ") + name.substr(prefix.size());
  }
  throw UsageError(what + " \"" + text + "\" is none of " + names);
}

// The level file's path inside the assets folder.
std::string InsideAssets(const Command& command) {
  std::error_code error;
  // Both paths are made canonical because the comparison below looks only at their text and would
  // not resolve links or ".." steps itself.
  const auto root = std::filesystem::weakly_canonical(command.assets, error);
  const auto file = std::filesystem::weakly_canonical(command.level, error);
  if (!std::filesystem::is_regular_file(file))
    throw UsageError(command.level.string() + ": no such level file");
  const std::filesystem::path relative = file.lexically_relative(root);
  // With the root /a/assets, /a/assets/levels/x.json gives levels/x.json, while /a/x.json gives
  // ../x.json and is refused; an empty result means no relative path could be formed.
  if (relative.empty() || *relative.begin() == "..")
    throw UsageError(command.level.string() + " is not inside the assets folder " + root.string() +
                     " (give it with --assets)");
  return relative.generic_string();
}

void NoArguments(const Command& command) {
  if (!command.rest.empty()) throw UsageError(command.name + " takes no argument after the level file");
}

void ListArrows(LevelFile& level, std::ostream& out) {
  for (const CarController* car : level.root().GetComponentsInChildren<CarController>(true)) {
    std::string shown = "none";
    for (const auto& arrow : car->initPathDirIndicators) {
      // The last active indicator wins when several are on; empty slots are skipped.
      if (arrow && arrow->activeSelf()) shown = arrow->name();
    }
    const CarAreaController* area = car->carAreaController.get();
    out << (area ? area->name() + "/" : std::string()) << car->name() << ": " << shown << "\n";
  }
}

void Spawn(const Command& command, LevelFile& level, gw::AssetDatabase& assets) {
  if (command.rest.empty()) throw UsageError("spawn needs an element (RedCar ... SingleRoad1)");
  // The spawner is a component and needs an object to sit on. Neither this holder nor the start
  // point is registered with the level file, so Write() does not emit them.
  gw::GameObject& holder = gw::GameObject::Create("LevelToolSpawner");
  ObjectSpawner& spawner = holder.AddComponent<ObjectSpawner>();
  spawner.elementToSpawn = ParseEnum<LevelElement>(command.rest[0], "", "element");
  gw::Transform& start = gw::GameObject::Create("SpawnPoint").transform();
  spawner.initSpawnPoint = &start;
  spawner.targetParentToTransfer = &level.root().transform();
  for (size_t i = 1; i < command.rest.size(); ++i) {
    const std::string& option = command.rest[i];
    if (option == "--clear") {
      spawner.clearPreviouslyParent = true;
      continue;
    }
    if (i + 1 >= command.rest.size()) throw UsageError(option + " needs a value");
    const std::string& value = command.rest[++i];
    if (option == "--count") {
      spawner.numberOfObjectsToSpawn = ParseCount(value);
    } else if (option == "--distance") {
      spawner.distanceBetweenObjects = ParseFloat(value, option);
    } else if (option == "--direction") {
      spawner.spawnDirection = ParseEnum<SpawnDirection>(value, "SpawnTo", "direction");
    } else if (option == "--at") {
      start.SetPosition(ParseVector(value, option));
    } else if (option == "--rotation") {
      spawner.spawnedObjRot = ParseVector(value, option);
    } else if (option == "--scale") {
      spawner.spawnedObjScale = ParseVector(value, option);
    } else if (option == "--under") {
      gw::Transform* parent = level.Find(value);
      if (!parent) throw UsageError("the level has no object \"" + value + "\" to place the row under");
      spawner.targetParentToTransfer = parent;
    } else {
      throw UsageError("spawn has no option " + option);
    }
  }
  // Set after the options, since --under may have replaced the target parent.
  spawner.parentObject = &spawner.targetParentToTransfer->gameObject();
  spawner.levelElementContainer = &assets.Load<GameObjListSO>(kLevelElements);
  const gw::GameObject* element = spawner.ElementTemplate();
  const std::string templatePath = element ? assets.TemplatePathOf(*element) : std::string();
  // Only a template can be written as a placement, because the file refers to it by its path.
  if (element && templatePath.empty())
    throw UsageError(std::string(kLevelElements) + ": the entry for " + command.rest[0] +
                     " is not a template");
  // Each spawned object has to be registered, or Emit would pass over it as not belonging to the
  // file.
  for (gw::GameObject* placed : spawner.SpawnObjects()) level.AddPlacement(*placed, templatePath);
}

void RunOperation(const Command& command, LevelFile& level, gw::AssetDatabase& assets, std::ostream& out) {
  if (command.name == "spawn") return Spawn(command, level, assets);
  TrafficLevelHelper& helper = level.root().AddComponent<TrafficLevelHelper>();
  if (command.name == "tidy") {
    NoArguments(command);
    helper.RemoveDuplicatedNodes();
  } else if (command.name == "group") {
    NoArguments(command);
    helper.SetLevelElementsParent();
  } else if (command.name == "flatten") {
    if (command.rest.size() > 1) throw UsageError("flatten takes at most a height after the level file");
    helper.SetAllYPositions(command.rest.empty() ? 0.f : ParseFloat(command.rest[0], "the height"));
  } else if (command.name == "arrows") {
    NoArguments(command);
    helper.UpdateDirectionForAll();
    ListArrows(level, out);
  }
  // The helper only serves the operation and comes off the root before the level is compared and
  // written.
  gw::DestroyImmediate(helper);
}

// Through a temporary file beside the level, renamed over it once complete.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temporary = file.string() + ".leveltool.tmp";
  {
    // The inner block closes the stream before the rename, as some platforms refuse to rename an
    // open file.
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream << text;
    if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (!error) return;
  // A failed rename leaves the level file in place, so only the leftover temporary has to go
  // before the error is thrown.
  std::filesystem::remove(temporary, error);
  throw std::runtime_error(file.string() + ": cannot be replaced");
}

bool KnownCommand(const std::string& name) {
  // Must list the same names as RunOperation: one listed here without a branch there would run and
  // change nothing. The check comes before the engine starts and the level is built.
  for (const char* known : {"tidy", "group", "flatten", "arrows", "spawn"}) {
    if (name == known) return true;
  }
  return false;
}

int Run(const Command& command, std::ostream& out) {
  game::RegisterGameContent();
  gw::Engine engine;
  gw::AssetDatabase assets(command.assets);
  const std::string relative = InsideAssets(command);
  std::vector<gw::LogLine> lines;
  // The sink refers to `lines`, so the previous one has to be restored before `lines` goes out of
  // scope, also when an exception passes through. Messages are held back until the operation has
  // ended.
  const gw::Debug::Sink previous =
      gw::Debug::SetSink([&](const gw::LogLine& line) { lines.push_back(line); });
  std::string text;
  bool changed = false;
  try {
    LevelFile level(assets, relative);
    lines.clear();  // what the level's behaviours say as they wake is not the operation's
    RunOperation(command, level, assets, out);
    changed = level.Changed();
    // Write() can refuse with an exception, so it runs inside the try and ahead of any change on
    // disk.
    text = level.Write();
  } catch (...) {
    gw::Debug::SetSink(previous);
    throw;
  }
  gw::Debug::SetSink(previous);
  for (const gw::LogLine& line : lines)
    out << (line.type == gw::LogType::Log ? "" : "warning: ") << line.message << "\n";
  if (!changed) {
    out << relative << ": unchanged\n";
    return 0;
  }
  WriteFile(command.level, text);
  out << relative << ": written\n";
  return 0;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  try {
    const Command command = ParseCommand(args);
    if (!KnownCommand(command.name)) throw UsageError("unknown command \"" + command.name + "\"");
    return Run(command, out);
  } catch (const UsageError& error) {
    err << "gw_leveltool: " << error.what() << "\n" << kUsage;
  } catch (const std::exception& error) {
    err << "gw_leveltool: " << error.what() << "\n";
  }
  return 1;
}

}  // namespace leveltool
