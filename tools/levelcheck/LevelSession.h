// One attempt at a level of the shipped level list, played headless as the game runs it: the boot scene
// sets up the application's services, then the play scene loads with the level the saved level record
// points at, its environment generator builds the level's content, and lights and cars are tapped where
// the main camera shows them, through the input feed, as a finger would. The outcome is read from the run
// events the game manager reports ("win", "lose"). Saves go to a temporary store of the session's own.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "flow/data/Level.h"
#include "platform/app/desktop/GameRuntime.h"
#include "platform/app/run/RunEvents.h"
#include "platform/math/Vector2.h"
#include "platform/render/Bitmap.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/GameObject.h"

class CarAreaController;

namespace levelcheck {

class LevelSession {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  // `levelIndex` is the position in the level list; the level is built when this returns. A level that
  // cannot be built is a std::runtime_error carrying what the run reported. The session meets the level as
  // a returning player does: the onboarding hints of a first visit, and the taps they block on purpose,
  // are ended before the checks look at it. With a `dataFolder` the save store is kept there (and the
  // folder left behind), so a second session plays on from what the first saved, as the game does after a
  // restart.
  LevelSession(const std::filesystem::path& assetsDir, int levelIndex, uint32_t seed = 1,
               const std::filesystem::path& dataFolder = {});
  ~LevelSession();
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  // Plays the level again from its start in the same run (cheap: the game's data stays loaded): the saved
  // level record points at the level again, the play scene is loaded afresh, and the clock and the random
  // source start over, so that every attempt begun by Restart runs frame for frame like the others. The
  // events and log lines reported so far are dropped.
  void Restart();
  // The same for another level of the list.
  void Restart(int levelIndex);

  // For a forked copy of the session: saves go to a new store in `folder` (made here), which the caller
  // removes once the copy has ended. The parent's database connection is left untouched, not closed:
  // closing it here would end the parent's write-ahead log under it.
  void MoveStoreTo(const std::filesystem::path& folder);

  // The level's content root and its definition.
  gw::GameObject& level() const { return *level_; }
  const Vellmark::LevelBuilder::Level& definition() const { return *definition_; }
  // The number of levels in the level list the level came from.
  int levelCount() const { return levelCount_; }

  // An object of the level by its path from the level's root ("Lights/Light", "CarAreas/Reds/Car_Red_1");
  // a std::runtime_error when there is none.
  gw::GameObject& Object(std::string_view path) const;
  template <typename T>
  T& Get(std::string_view path) const {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error(std::string(path) + " lacks the expected component");
    return *component;
  }
  CarAreaController& Area(std::string_view name) const;

  // A tap where the main camera shows the object (or at a screen point, pixels from the bottom left); the
  // press is seen by the next frame, and two frames run.
  void Tap(std::string_view path);
  void TapScreen(gw::Vector2 pixels);

  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Runs until the attempt is decided, at most `seconds`.
  void RunUntilOutcome(float seconds);

  bool Won() const { return Reported("win"); }
  bool Lost() const { return Reported("lose"); }
  // Everything the run reported so far: events and log lines, one JSON line each.
  std::string Report() const { return out_.str(); }
  // The reported lines of the given log level ("error", "warning").
  std::vector<std::string> LogLines(std::string_view level) const;

  // The frame as the player sees it now (needs a headless GL context: EGL).
  gw::Bitmap Screenshot();

  gw::GameRuntime& runtime() { return *runtime_; }

 private:
  bool Reported(std::string_view name) const;
  void PointAtLevel() const;
  void FindLevel();

  std::filesystem::path folder_;
  bool ownsFolder_ = true;
  std::unique_ptr<gw::SaveStore> store_;
  std::ostringstream out_;
  std::unique_ptr<gw::RunEventOutput> events_;
  std::unique_ptr<gw::GameRuntime> runtime_;
  gw::GameObject* level_ = nullptr;
  const Vellmark::LevelBuilder::Level* definition_ = nullptr;
  int levelCount_ = 0;
  int levelIndex_ = 0;
  uint32_t seed_ = 1;
};

}  // namespace levelcheck
