// One attempt at a level driven by a list of taps, for the solver: the taps are replayed at the frames
// they were first made on (the headless run is repeatable, so the same taps at the same frames always
// reach the same state), and after a tap the run goes on until the level settles — every car stopped,
// arrived or off the screen, nothing sliding back — or is decided. While it runs it notes the mechanics the
// attempt used (a merge, a crash, a key), and it describes a settled state as a key for the search's
// memo and offers the taps a player could make there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "levelcheck/LevelSession.h"

class CarAreaController;
class CarController;
class TrafficLightController;
class PatrolObject;

namespace solve {

// A tap on an object of the level (its path from the level's root), pressed at a frame of the attempt.
struct Tap {
  std::string path;
  int frame = 0;
};

// The mechanics an attempt has used so far, as bits.
enum Mechanic : unsigned { kMerge = 1u, kCrash = 2u, kKey = 4u };

enum class Outcome { Playing, Won, Lost, Stuck };

// Game seconds as a count of the session's frames.
int Frames(float seconds);

class Playthrough {
 public:
  // Game seconds after a tap before the level may count as settled (the light's opening delay and the
  // convoy's start come first), and how long everything must then stand still.
  static constexpr float kSettleAfterTap = 0.6f;
  static constexpr float kStillFor = 0.3f;
  // A level that has not settled this long after a tap is stuck (a convoy that never stops).
  static constexpr float kSettleLimit = 40.f;
  // The camera's opening move, before which nothing is tapped.
  static constexpr float kOpening = 0.25f;

  // Plays level `levelIndex` of `session`'s level list (the session is shared: one game run serves every
  // level, and only one playthrough uses it at a time).
  Playthrough(levelcheck::LevelSession& session, int levelIndex);
  ~Playthrough();
  Playthrough(const Playthrough&) = delete;
  Playthrough& operator=(const Playthrough&) = delete;

  // Replays `taps` from the start of the level (each at its frame), then settles. `taps` must come from
  // this level's attempts: a tap whose object is gone is a std::runtime_error.
  Outcome Replay(const std::vector<Tap>& taps);
  // Taps now (recording the frame), without settling.
  Tap TapNow(const std::string& path);
  void RunFrames(int frames);
  Outcome Settle();

  // The settled state: cars (rounded positions, convoy, arrival), lights (green, padlocked), walking
  // pedestrians, and the moves spent when the level has a move budget.
  std::string StateKey() const;
  // The taps a player can make in the settled state: each red light that is not padlocked, and the head
  // car of each convoy that no red light holds.
  std::vector<std::string> Candidates() const;

  unsigned mechanicsUsed() const { return mechanics_; }
  Outcome outcome() const;
  int frame() const { return frame_; }
  int moveBudget() const;
  const Vellmark::LevelBuilder::Level& definition() const { return session_.definition(); }
  levelcheck::LevelSession& session() { return session_; }

 private:
  void Begin();
  void Step();
  void Observe();
  bool Still() const;
  bool AllGone() const;      // then only the win is left to come
  static bool MovesSpent();  // a budget level whose last move is spent: only its outcome is left
  std::string PathOf(const gw::GameObject& object) const;

  levelcheck::LevelSession& session_;
  int levelIndex_;
  int frame_ = 0;
  unsigned mechanics_ = 0;
  std::vector<gw::Ref<CarController>> cars_;       // in the level's order, as built
  std::vector<gw::Ref<CarAreaController>> homes_;  // each car's first convoy
  std::vector<gw::Ref<TrafficLightController>> lights_;
  std::vector<bool> lockedAtStart_;
  std::vector<gw::Ref<PatrolObject>> walkers_;  // single-trip pedestrians (looping ones have no rest)
};

}  // namespace solve
