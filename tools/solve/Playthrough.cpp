/*
 * Drives one attempt at a level on the shared session and reads its state back. Begin restarts the
 * level and gathers references to its cars, lights and walkers; Replay steps to each tap's frame,
 * taps, and leaves the rest to Settle. Both ways of advancing, Step and TapNow, move `frame_` on
 * and call Observe, which collects the mechanics used. StateKey and Candidates read the gathered
 * references and are meant for a state that Settle has left as Playing.
 */
#include "solve/Playthrough.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "flow/play/PlayManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/obstacles/PatrolObject.h"

namespace solve {
namespace {

// Positions to a quarter unit: cars stop at barriers and behind each other within a few hundredths.
long Rounded(float value) {
  // For example 1.2 and 1.3 both give 5, while 1.4 gives 6.
  return std::lround(value * 4.f);
}

// A car that has driven off the screen only has its exit left: nothing stands out there to meet it.
bool Gone(const CarController* car) {
  return !car || car->isReached || !car->isVisible || !car->gameObject().activeInHierarchy();
}

}  // namespace

int Frames(float seconds) {
  // Rounds to the nearest frame, so a quotient that lands just under a whole number does not lose
  // one.
  return static_cast<int>(std::lround(seconds / levelcheck::LevelSession::kFrame));
}

Playthrough::Playthrough(levelcheck::LevelSession& session, int levelIndex)
    : session_(session), levelIndex_(levelIndex) {
  Begin();
}

Playthrough::~Playthrough() = default;

void Playthrough::Begin() {
  // The restart comes before the searches below, which must find the objects of the new run and
  // not those of the last attempt.
  session_.Restart(levelIndex_);  // every attempt, the first too, starts the same way
  frame_ = 0;
  mechanics_ = 0;
  cars_.clear();
  homes_.clear();
  lights_.clear();
  lockedAtStart_.clear();
  walkers_.clear();
  for (CarController* car : gw::FindObjectsOfType<CarController>()) {
    cars_.emplace_back(car);
    // Kept at the same index as the car, and taken before any frame runs, so Observe can tell a
    // later change of convoy.
    homes_.emplace_back(car->carAreaController.get());
  }
  for (TrafficLightController* light : gw::FindObjectsOfType<TrafficLightController>()) {
    lights_.emplace_back(light);
    lockedAtStart_.push_back(light->isLocked);
  }
  for (PatrolObject* patrol : gw::FindObjectsOfType<PatrolObject>()) {
    if (!patrol->isPatrolLoopEnabled) walkers_.emplace_back(patrol);
  }
  RunFrames(Frames(kOpening));
}

Outcome Playthrough::Replay(const std::vector<Tap>& taps) {
  Begin();
  for (const Tap& tap : taps) {
    // A tap takes two frames, so after one at frame 20 the next can be at 22 at the earliest.
    // Without this check RunFrames would do nothing for a negative count and the tap would be made
    // late.
    if (tap.frame < frame_) throw std::runtime_error("taps out of order at " + tap.path);
    RunFrames(tap.frame - frame_);
    TapNow(tap.path);
  }
  return Settle();
}

Tap Playthrough::TapNow(const std::string& path) {
  // The frame is noted before the tap advances it, so that Replay can press at the same moment.
  const Tap tap{path, frame_};
  session_.Tap(path);  // two frames
  frame_ += 2;
  Observe();
  return tap;
}

void Playthrough::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Playthrough::Step() {
  session_.RunFrames(1);
  ++frame_;
  Observe();
}

// Bits are only ever added here and are cleared by Begin, so a crash that is over by the time the
// level settles still counts.
void Playthrough::Observe() {
  for (size_t i = 0; i < cars_.size(); ++i) {
    const CarController* car = cars_[i].get();
    if (!car) continue;
    if (car->isReturningToOrigin) mechanics_ |= kCrash;
    if (car->carAreaController.get() != homes_[i].get()) mechanics_ |= kMerge;
  }
  for (size_t i = 0; i < lights_.size(); ++i) {
    // Only a light that was locked at the start and still exists can report a key.
    if (lockedAtStart_[i] && lights_[i] && !lights_[i]->isLocked) mechanics_ |= kKey;
  }
}

bool Playthrough::Still() const {
  return std::all_of(cars_.begin(), cars_.end(), [](const gw::Ref<CarController>& ref) {
    const CarController* car = ref.get();
    return Gone(car) || (!car->isMoving && !car->isReturningToOrigin);
  });
}

bool Playthrough::AllGone() const {
  return std::all_of(cars_.begin(), cars_.end(),
                     [](const gw::Ref<CarController>& car) { return Gone(car.get()); });
}

Outcome Playthrough::outcome() const {
  // A loss is asked for first, so it wins over a win reported at the same time.
  if (session_.Lost()) return Outcome::Lost;
  if (session_.Won()) return Outcome::Won;
  return Outcome::Playing;
}

// Any movement restarts the still period. Cars that stop 0.1 s after the call settle at 0.6 s, the
// minimum after a tap; cars that stop at 0.5 s settle at 0.8 s. When all cars are gone or the
// moves are spent, it keeps running until the level is decided or the limit makes it Stuck.
Outcome Playthrough::Settle() {
  const int start = frame_;
  int stillSince = -1;
  while (frame_ - start < Frames(kSettleLimit)) {
    if (const Outcome decided = outcome(); decided != Outcome::Playing) return decided;
    if (!Still()) {
      stillSince = -1;
    } else if (stillSince < 0) {
      stillSince = frame_;
    }
    // With every move spent no tap can follow: the level is judged once the traffic has settled.
    if (stillSince >= 0 && frame_ - start >= Frames(kSettleAfterTap) &&
        frame_ - stillSince >= Frames(kStillFor) && !AllGone() && !MovesSpent())
      return Outcome::Playing;
    Step();
  }
  return Outcome::Stuck;
}

bool Playthrough::MovesSpent() {
  const PlayManager* play = gw::FindObjectOfType<PlayManager>();
  return play && play->AreMovesSpent();
}

int Playthrough::moveBudget() const {
  return session_.definition().moveCount;
}

std::string Playthrough::StateKey() const {
  std::ostringstream key;
  for (const auto& ref : cars_) {
    const CarController* car = ref.get();
    if (Gone(car)) {
      // A car that is gone keeps its place in the key, so the entries after it still line up with
      // the same cars.
      key << "-;";
      continue;
    }
    const gw::Vector3 at = car->transform().position();
    const CarAreaController* area = car->carAreaController.get();
    key << Rounded(at.x) << ',' << Rounded(at.z) << '@' << (area ? area->gameObject().name() : "") << ';';
  }
  key << '|';
  for (const auto& ref : lights_) {
    const TrafficLightController* light = ref.get();
    key << (!light ? 'x' : light->isLocked ? 'L' : light->IsGreen() ? 'G' : 'R');
  }
  key << '|';
  for (const auto& ref : walkers_) {
    const PatrolObject* walker = ref.get();
    const gw::Transform* body = walker ? walker->patrolObj.get() : nullptr;
    if (body) key << Rounded(body->position().x) << ',' << Rounded(body->position().z) << ';';
  }
  // Without a budget the moves are left out, so the same position reached with different numbers
  // of taps gives one key.
  if (moveBudget() > 0) {
    if (const auto* play = gw::FindObjectOfType<PlayManager>()) key << "|m" << play->moveCount;
  }
  return key.str();
}

// Walks up from the object and reverses the names, leaving out the root's own: Car_Pink_1 in Pinks
// in CarAreas gives "CarAreas/Pinks/Car_Pink_1".
std::string Playthrough::PathOf(const gw::GameObject& object) const {
  std::vector<std::string> names;
  const gw::Transform* root = &session_.level().transform();
  for (const gw::Transform* at = &object.transform(); at && at != root; at = at->parent())
    names.push_back(at->gameObject().name());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) path += (path.empty() ? "" : "/") + *name;
  return path;
}

std::vector<std::string> Playthrough::Candidates() const {
  std::vector<std::string> taps;
  for (const auto& ref : lights_) {
    const TrafficLightController* light = ref.get();
    if (light && light->canInteract && !light->isLocked && light->gameObject().activeInHierarchy())
      taps.push_back(PathOf(light->gameObject()));
  }
  std::vector<const CarAreaController*> seen;
  for (const auto& ref : cars_) {
    // Gone is also true for a null car, so the reference is followed only for one that exists.
    const CarAreaController* area = Gone(ref.get()) ? nullptr : ref->carAreaController.get();
    if (!area || std::find(seen.begin(), seen.end(), area) != seen.end()) continue;
    // Several cars share an area; marking it here offers one tap for the convoy rather than one
    // per car.
    seen.push_back(area);
    const TrafficLightController* holder = area->trafficLightController.get();
    if (holder && !holder->IsGreen()) continue;  // the same as tapping that light (or nothing: padlocked)
    if (const CarController* head = area->GetHeadOfConvoy(); head && !Gone(head))
      taps.push_back(PathOf(head->gameObject()));
  }
  return taps;
}

}  // namespace solve
