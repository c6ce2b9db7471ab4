/*
 * Runs the game without a window on one chosen level, so that tools can inspect it, tap it and
 * read what it reported. The constructor sets up a save store, captured event output and the
 * runtime, writes the wanted level into the save record, and then loads the play scene, which
 * builds from that record. Restart repeats the last part in the same runtime. Saves go through a
 * store that SaveManager holds globally, so the session attaches it before the runtime exists and
 * detaches it after the runtime is gone. Event queries search the captured text.
 */
#include "levelcheck/LevelSession.h"

#include <unistd.h>

#include <atomic>

#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelData.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/level/EnvironmentGenerator.h"
#include "main/game/GameContent.h"
#include "platform/app/desktop/FramePresenter.h"
#include "platform/app/desktop/ScriptPlayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/random/Random.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/TextRasterizer.h"
#include "services/save/SaveManager.h"
#include "traffic/area/CarAreaController.h"
#include "ui/onboarding/ConvoyOnBoardingHandler.h"
#include "ui/onboarding/RedLightOnBoardingHandler.h"
#include "ui/onboarding/SequentialClickOnBoardingHandler.h"

namespace levelcheck {
namespace {

// The process id keeps parallel processes apart and the counter keeps sessions within one process
// apart, as in "gw-level-session-4321-0". The folder is only named here, not created.
std::filesystem::path UniqueFolder() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("gw-level-session-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

void EndOnBoardingHints() {
  for (auto* hint : gw::FindObjectsOfType<ConvoyOnBoardingHandler>()) hint->DisableAll();
  for (auto* hint : gw::FindObjectsOfType<RedLightOnBoardingHandler>()) hint->DisableAll();
  for (auto* hint : gw::FindObjectsOfType<SequentialClickOnBoardingHandler>()) {
    gw::DestroyImmediate(hint->gameObject());
  }
}

}  // namespace

// An empty dataFolder gives the session a temporary folder that it deletes at the end; a folder
// passed in is left in place.
LevelSession::LevelSession(const std::filesystem::path& assetsDir, int levelIndex, uint32_t seed,
                           const std::filesystem::path& dataFolder)
    : folder_(dataFolder.empty() ? UniqueFolder() : dataFolder),
      ownsFolder_(dataFolder.empty()),
      levelIndex_(levelIndex),
      seed_(seed) {
  std::filesystem::create_directories(folder_);
  store_ = std::make_unique<gw::SaveStore>(folder_);
  Tessaly::SaveManager::SaveManager::UseStore(store_.get());
  gw::AudioDevice::UseNull();
  game::RegisterGameContent();
  // Comes before the runtime so that messages from startup and the level build are captured;
  // FindLevel quotes them when no level appears.
  events_ = std::make_unique<gw::RunEventOutput>(out_);
  runtime_ = std::make_unique<gw::GameRuntime>(assetsDir, seed);
  PointAtLevel();
  runtime_->Start("");  // the boot scene: the application's injection context and remote records
  runtime_->Tick(kFrame);
  runtime_->world().LoadScene("PlayScene");
  runtime_->Tick(kFrame);  // the load happens at the end of this frame
  runtime_->Tick(kFrame);  // the play scene's first frame builds the level
  FindLevel();
}

// Switches to a store in another folder and leaves the old one as it is. SaveManager is pointed at
// the new store before the old is let go. Clearing ownsFolder_ means the destructor deletes
// neither folder.
void LevelSession::MoveStoreTo(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto store = std::make_unique<gw::SaveStore>(folder);
  Tessaly::SaveManager::SaveManager::UseStore(store.get());
  (void)store_.release();  // NOLINT: the inherited connection must not be closed in this process
  store_ = std::move(store);
  folder_ = folder;
  ownsFolder_ = false;
}

void LevelSession::PointAtLevel() const {
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::LEVEL_DATA,
                                               Ombrin::Holders::LevelData{levelIndex_, levelIndex_, 0, 0});
}

void LevelSession::Restart(int levelIndex) {
  levelIndex_ = levelIndex;
  Restart();
}

// Rebuilds the current level in the running game. The order matters: the record must be written
// before the scene loads, and the output, clock and random seed are reset between the load and the
// build, so each build starts from the same state and later queries see nothing from the previous
// round.
void LevelSession::Restart() {
  PointAtLevel();  // a win has moved the record on
  runtime_->world().LoadScene("PlayScene");
  runtime_->Tick(kFrame);  // the load happens at the end of this frame
  out_.str("");
  out_.clear();
  gw::TimeDriver::Reset();
  gw::Random::InitState(seed_);
  runtime_->Tick(kFrame);  // the play scene's first frame builds the level
  FindLevel();
}

// Picks up the level the generator has just built, and throws with the logged errors and warnings
// if there is none. The pointers belong to the world, so it must run again after each scene load.
void LevelSession::FindLevel() {
  auto* generator = gw::FindObjectOfType<EnvironmentGenerator>();
  level_ = generator ? generator->environment() : nullptr;
  definition_ = generator ? generator->currentLevel.get() : nullptr;
  if (!level_ || !definition_) {
    // What the build warned about says why (a missing level, a level without an environment).
    std::string why;
    for (const auto& level : {"error", "warning"}) {
      for (const std::string& line : LogLines(level)) why += "\n  " + line;
    }
    throw std::runtime_error("no level was built for level index " + std::to_string(levelIndex_) + ":" + why);
  }
  EndOnBoardingHints();
  if (const auto* data = gw::FindObjectOfType<DataManager>(); data && data->levelSoContainer)
    levelCount_ = data->levelSoContainer->LevelCount();
}

// Tears down in reverse order: the runtime goes while its output and store still exist, and
// SaveManager lets go of the store before it is freed. The error code keeps a failed delete from
// throwing out of the destructor.
LevelSession::~LevelSession() {
  runtime_.reset();
  events_.reset();
  Tessaly::SaveManager::SaveManager::UseStore(nullptr);
  store_.reset();
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

// The path starts below the level's root. A missing object throws, so callers need no null check.
gw::GameObject& LevelSession::Object(std::string_view path) const {
  gw::Transform* found = level_->transform().Find(path);
  if (!found) throw std::runtime_error("the level has no " + std::string(path));
  return found->gameObject();
}

CarAreaController& LevelSession::Area(std::string_view name) const {
  return Get<CarAreaController>("CarAreas/" + std::string(name));
}

void LevelSession::Tap(std::string_view path) {
  std::string problem;
  const std::optional<gw::Vector2> point = gw::ScriptPlayer::TapPointOf(Object(path), problem);
  if (!point) throw std::runtime_error("cannot tap " + std::string(path) + ": " + problem);
  TapScreen(*point);
}

// Runs two frames after the tap, so game time has moved on when this returns.
void LevelSession::TapScreen(gw::Vector2 pixels) {
  runtime_->input().Tap(pixels);
  RunFrames(2);
}

void LevelSession::RunFrames(int frames) {
  runtime_->engine().Run(frames, kFrame);
}

void LevelSession::RunSeconds(float seconds) {
  runtime_->engine().RunSeconds(seconds, kFrame);
}

// The outcome is tested before each frame, so a finished level runs no further. It also returns
// when the time is used up, so the caller must still ask Won or Lost.
void LevelSession::RunUntilOutcome(float seconds) {
  for (float t = 0.f; t < seconds && !Won() && !Lost(); t += kFrame) runtime_->Tick(kFrame);
}

// Matches the event's exact text. The closing quote keeps "win" from matching an event named
// "win_bonus".
bool LevelSession::Reported(std::string_view name) const {
  return out_.str().find("\"type\":\"event\",\"name\":\"" + std::string(name) + "\"") != std::string::npos;
}

std::vector<std::string> LevelSession::LogLines(std::string_view level) const {
  const std::string tag = "\"type\":\"log\",\"level\":\"" + std::string(level) + "\"";
  std::vector<std::string> lines;
  std::istringstream in(out_.str());
  for (std::string line; std::getline(in, line);) {
    if (line.find(tag) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// Switches text drawing on and leaves it on. The context is declared before the presenter so that
// it exists first and is destroyed last.
gw::Bitmap LevelSession::Screenshot() {
  gw::TextRasterizer::SetEnabled(true);
  const gw::HeadlessGlContext context(gw::Screen::width(), gw::Screen::height());
  gw::FramePresenter presenter(runtime_->world(), runtime_->uiEvents());
  return presenter.Capture();
}

}  // namespace levelcheck
