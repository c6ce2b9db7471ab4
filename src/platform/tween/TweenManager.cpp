/*
 * Advances pooled tweens, fires their callbacks and recycles their slots. Update walks the active
 * list and either hands a run of plain tweens to their ops or sends one through Step, which uses
 * up the delay, starts it, advances it and finishes it. Controls such as Goto and Complete use
 * Seek instead, and both ways meet in MoveTo. Since callbacks may kill tweens at almost any point,
 * many helpers return false once their tween has died, and the caller must then stop. Killing only
 * marks and queues a slot; its release waits until the outermost DispatchScope closes.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gw {
namespace {

TweenManager* gCurrent = nullptr;

}  // namespace

// Marks a stretch in which callbacks may run: slots killed meanwhile are recycled when the outermost ends.
class TweenManager::DispatchScope {
 public:
  explicit DispatchScope(TweenManager& manager) : manager_(manager) { ++manager_.dispatchDepth_; }
  ~DispatchScope() {
    if (--manager_.dispatchDepth_ == 0) manager_.FlushReleases();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  TweenManager& manager_;
};

// Managers form a stack: the newest becomes current and remembers the one before, which its
// destructor puts back.
TweenManager::TweenManager() : previous_(gCurrent) {
  gCurrent = this;
}

TweenManager::~TweenManager() {
  if (gCurrent == this) gCurrent = previous_;
}

TweenManager& TweenManager::Current() {
  // The fallback's constructor sets gCurrent itself, so the dereference below is valid without an
  // assignment here.
  if (gCurrent == nullptr) {
    static TweenManager fallback;
  }
  return *gCurrent;
}

// ---- slots and handles

TweenState* TweenManager::Find(uint32_t index, uint32_t generation) {
  // The range check comes first because IsAlive reads the slot before it can compare generations.
  if (index >= pool_.capacity()) return nullptr;
  return IsAlive(index, generation) ? &state(index) : nullptr;
}

bool TweenManager::IsAlive(uint32_t index, uint32_t generation) const {
  const TweenState& s = state(index);
  return s.run.alive && s.generation == generation;
}

uint32_t TweenManager::Root(uint32_t index) const {
  while (state(index).parent != kNoTween) index = state(index).parent;
  return index;
}

uint32_t TweenManager::Acquire() {
  const uint32_t index = pool_.Acquire();
  // Both lists hold each slot at most once, so capacity for every slot means no allocation later.
  active_.reserve(pool_.capacity());
  pendingRelease_.reserve(pool_.capacity());
  TweenState& s = state(index);
  // A slot released and acquired again before the next compaction is still listed. A second entry
  // would step its tween twice per update.
  if (!s.inActiveList) {
    s.inActiveList = true;
    active_.push_back(index);
  }
  return index;
}

Tween TweenManager::CreateSequence() {
  const uint32_t index = Acquire();
  TweenState& s = state(index);
  s.run.isSequence = true;
  s.ease = Ease::Linear;
  return Handle(index);
}

void TweenManager::CompactActive() {
  size_t kept = 0;
  for (const uint32_t index : active_) {
    TweenState& s = state(index);
    // Nested tweens leave the list because their sequence drives them. The survivors slide forward
    // in order: 4, 7, 9 with 7 dead becomes 4, 9.
    if (s.run.alive && !s.run.nested) {
      active_[kept++] = index;
    } else {
      s.inActiveList = false;
    }
  }
  active_.resize(kept);
  activeDirty_ = false;
}

// ---- playing

void TweenManager::Update(float deltaTime) {
  Update(deltaTime, deltaTime);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // An Update called from within a callback is ignored, as it would walk the same list and advance
  // tweens twice.
  if (updating_) return;
  updating_ = true;
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clear{updating_};
  // Compacting first also keeps a slot recycled since the last update from running before its turn.
  if (activeDirty_) CompactActive();
  const float dt = std::max(0.f, deltaTime);
  const float unscaledDt = std::max(0.f, unscaledDeltaTime);
  {
    DispatchScope scope(*this);
    // The count is fixed up front, so tweens that callbacks append to the list wait for the next
    // update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count;) {
      PrefetchAhead(i, count);
      const uint32_t index = active_[i];
      TweenState& s = state(index);
      if (IsPlainAndRunning(s.run) && s.ops != nullptr) {
        const size_t advanced = s.ops->runPlain(*this, i, count, dt);
        i += advanced;
        // A result of 0 means the batch took nothing, so this tween goes through Step and the loop
        // still moves on.
        if (advanced > 0) continue;
      }
      if (s.run.alive && s.run.playing && !s.run.nested) Step(index, s.run.unscaledTime ? unscaledDt : dt);
      ++i;
    }
  }
}

void TweenManager::Step(uint32_t index, float deltaTime) {
  TweenState& s = state(index);
  if (s.run.hasLife && !CheckLife(index)) return;
  if (s.delayElapsed < s.delay) {
    s.delayElapsed += deltaTime;
    if (s.delayElapsed < s.delay) return;
    // Time beyond the delay flows into the tween: with a delay of 1, 0.9 already elapsed and a
    // delta of 0.3, it starts with 0.2.
    deltaTime = s.delayElapsed - s.delay;
    s.delayElapsed = s.delay;
  }
  if (!s.run.started && !StartUp(index)) return;
  if (Advance(index, deltaTime) && s.complete) Finish(index);
}

bool TweenManager::Advance(uint32_t index, float deltaTime) {
  const TweenState& s = state(index);
  int loops = s.completedLoops;
  float position = loopPosition(index) + deltaTime;
  if (s.duration <= 0.f) {
    // Without a length, a finite tween completes at once, while an endless one counts one loop per
    // update.
    loops = s.loops < 0 ? loops + 1 : s.loops;
    position = 0.f;
  } else if (position >= s.duration) {
    // With duration 2, position 1.5 and a delta of 3, the sum 4.5 crosses 2 loops and leaves 0.5.
    // The cap keeps the conversion to int in range when the duration is tiny, and the clamp
    // absorbs rounding.
    const float crossed = std::floor(position / s.duration);
    loops += static_cast<int>(std::min(crossed, 1e6f));
    position = std::clamp(position - crossed * s.duration, 0.f, s.duration);
  }
  if (s.loops >= 0 && loops >= s.loops) {
    loops = s.loops;
    // The last loop rests at its end. Otherwise landing exactly on the duration would leave
    // position 0, the start of a loop that doesn't exist.
    position = s.duration;
  }
  return MoveTo(index, loops, position);
}

bool TweenManager::Seek(uint32_t index, float time) {
  const TweenState& s = state(index);
  // Seeking a tween that has not started reads its values and fires OnStart first, which may
  // already kill it.
  if (!s.run.started && !StartUp(index)) return false;
  const bool endless = s.loops < 0;
  if (s.duration <= 0.f) return MoveTo(index, endless ? s.completedLoops : s.loops, 0.f);
  // The exact end is handled apart, because the division below would turn it into position 0 of
  // one loop too many.
  if (!endless && time >= s.duration * static_cast<float>(s.loops)) return MoveTo(index, s.loops, s.duration);
  time = std::max(0.f, time);
  const float loops = std::floor(time / s.duration);
  const float position = std::clamp(time - loops * s.duration, 0.f, s.duration);
  return MoveTo(index, static_cast<int>(loops), position);
}

bool TweenManager::MoveTo(uint32_t index, int loops, float position) {
  TweenState& s = state(index);
  // Taken before user code runs, so that Fire can tell whether the slot still holds this tween.
  const uint32_t generation = s.generation;
  const int previousLoops = s.completedLoops;
  const bool wasComplete = s.complete;
  const bool complete = s.loops >= 0 && loops >= s.loops;
  if (s.run.isSequence) {
    if (!DriveSequence(index, loops, position, complete)) return false;
  } else {
    if (s.run.hasLife && !CheckLife(index)) return false;
    Render(index, s, CurrentSegment(s, loops, complete), position);
  }
  // The new position is stored before the callbacks run, so a handle queried inside one reports
  // the moment just reached.
  s.completedLoops = loops;
  loopPosition(index) = position;
  s.complete = complete;
  if (!s.run.hasCallbacks) return true;

  TweenCallbacks& callbacks = extras(index).callbacks;
  if (!Fire(index, generation, callbacks.onUpdate)) return false;
  // Jumping over several loops fires once for each, while seeking backwards fires none, as loops
  // is then not above previousLoops.
  for (int i = previousLoops; i < loops; ++i) {
    if (!Fire(index, generation, callbacks.onStepComplete)) return false;
  }
  // Only the change to complete fires, so moving a finished tween to its end again stays silent.
  if (complete && !wasComplete) return Fire(index, generation, callbacks.onComplete);
  return true;
}

bool TweenManager::StartUp(uint32_t index) {
  TweenState& s = state(index);
  s.run.started = true;
  // The values may be known already, through From or a run before a Restart, and are then kept.
  if (!s.valuesRead) {
    if (s.run.hasLife && !CheckLife(index)) return false;
    ReadValues(index, false);
  }
  if (!s.run.hasCallbacks) return true;
  return Fire(index, s.generation, extras(index).callbacks.onStart);
}

void TweenManager::ReadValues(uint32_t index, bool from) {
  TweenState& s = state(index);
  s.valuesRead = true;
  if (!s.plugin) return;
  if (from) {
    s.plugin->StartFrom(s.relative);
  } else {
    s.plugin->Start(s.relative);
  }
  if (!s.speedBased) return;
  const float distance = s.plugin->Distance();
  if (distance < 0.f) return;
  // For speed-based tweens the duration field holds units per second until this point: a distance
  // of 10 at speed 5 becomes 2 seconds. A negative distance leaves the field as it is.
  const float speed = s.duration;
  s.duration = speed > 0.f ? distance / speed : 0.f;
}

bool TweenManager::CheckLife(uint32_t index) {
  if (!extras(index).life.expired()) return true;
  // The root dies, not just this tween, so one lost target inside a sequence ends the whole
  // sequence, without OnKill.
  MarkDead(Root(index), false);
  return false;
}

bool TweenManager::Fire(uint32_t index, uint32_t generation, std::function<void()>& callback) {
  if (!callback) return true;
  // Run a moved-out copy: the callback may replace itself, and cannot re-enter itself meanwhile.
  std::function<void()> running = std::move(callback);
  running();
  const bool alive = IsAlive(index, generation);
  // Put back only if the field is still empty, so a replacement set by the callback itself wins.
  if (alive && !callback) callback = std::move(running);
  return alive;
}

void TweenManager::Finish(uint32_t index) {
  TweenState& s = state(index);
  if (s.autoKill) {
    MarkDead(index, true);
  } else {
    s.run.playing = false;
  }
}

// ---- controls

void TweenManager::KillTween(uint32_t index, bool complete) {
  DispatchScope scope(*this);
  // Completing may already have killed the tween through auto-kill, so it is checked again before
  // being marked dead.
  const uint32_t generation = state(index).generation;
  if (complete) CompleteTween(index);
  if (IsAlive(index, generation)) MarkDead(index, true);
}

void TweenManager::CompleteTween(uint32_t index) {
  DispatchScope scope(*this);
  TweenState& s = state(index);
  // Endless tweens have no end to jump to, and a completed one must not fire its callbacks again.
  if (s.loops < 0 || s.complete) return;
  s.delayElapsed = s.delay;
  if (!Seek(index, s.duration * static_cast<float>(s.loops))) return;
  Finish(index);
}

void TweenManager::RestartTween(uint32_t index) {
  DispatchScope scope(*this);
  TweenState& s = state(index);
  s.delayElapsed = 0.f;
  s.run.playing = true;
  // A tween still in its delay has moved nothing yet, so there is nothing to rewind.
  if (!s.run.started) return;
  if (!Rewind(index)) return;
  // OnStart fires again after the delay; the start values stay those read the first time.
  s.run.started = false;
}

void TweenManager::GotoTween(uint32_t index, float time, bool andPlay) {
  DispatchScope scope(*this);
  TweenState& s = state(index);
  const uint32_t generation = s.generation;
  // A jump counts the delay as served; otherwise the next update would go back to waiting.
  s.delayElapsed = s.delay;
  if (!Seek(index, time)) return;
  if (s.complete) {
    Finish(index);
    return;
  }
  if (IsAlive(index, generation)) s.run.playing = andPlay;
}

void TweenManager::MarkDead(uint32_t index, bool notify) {
  TweenState& s = state(index);
  if (!s.run.alive) return;
  DispatchScope scope(*this);
  // Cleared before children and OnKill are handled, so a Kill coming back from there finds the
  // tween dead and does nothing.
  s.run.alive = false;
  pendingRelease_.push_back(index);
  activeDirty_ = true;
  TweenExtras& e = extras(index);
  for (const SequenceItem& item : e.items) {
    if (item.tween != kNoTween) MarkDead(item.tween, false);
  }
  // The scope above is still open, so the slot and this callback remain in place while it runs.
  if (notify && s.run.hasCallbacks && e.callbacks.onKill) e.callbacks.onKill();
}

void TweenManager::FlushReleases() {
  // Releasing destroys callbacks, whose captures may kill more tweens on the way: queue those too.
  ++dispatchDepth_;
  while (!pendingRelease_.empty()) {
    const uint32_t index = pendingRelease_.back();
    pendingRelease_.pop_back();
    pool_.Release(index);
  }
  --dispatchDepth_;
}

template <class Match>
int TweenManager::KillMatching(const Match& match, bool complete) {
  DispatchScope scope(*this);
  int killed = 0;
  // Tweens appended by callbacks during the sweep lie beyond this count and survive it, even in
  // KillAll.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = active_[i];
    const TweenState& s = state(index);
    if (!s.run.alive || s.run.nested || !match(extras(index))) continue;
    KillTween(index, complete);
    ++killed;
  }
  return killed;
}

template <class Match>
bool TweenManager::AnyMatching(const Match& match, bool alsoCheckPlaying) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t index) {
    const TweenState& s = state(index);
    if (!s.run.alive || s.run.nested) return false;
    if (alsoCheckPlaying && (!s.run.playing || s.complete)) return false;
    return match(extras(index));
  });
}

int TweenManager::Kill(const void* target, bool complete) {
  // A null key matches nothing, so it cannot sweep up tweens whose target is null.
  if (target == nullptr) return 0;
  return KillMatching([target](const TweenExtras& e) { return e.target == target; }, complete);
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return KillMatching([id](const TweenExtras& e) { return !e.stringId.empty() && e.stringId == id; },
                      complete);
}

int TweenManager::Kill(int id, bool complete) {
  // The flag is needed because any int, 0 included, is a valid id.
  return KillMatching([id](const TweenExtras& e) { return e.hasIntId && e.intId == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const TweenExtras&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckPlaying) const {
  if (target == nullptr) return false;
  return AnyMatching([target](const TweenExtras& e) { return e.target == target; }, alsoCheckPlaying);
}

bool TweenManager::IsTweening(std::string_view id, bool alsoCheckPlaying) const {
  return AnyMatching([id](const TweenExtras& e) { return !e.stringId.empty() && e.stringId == id; },
                     alsoCheckPlaying);
}

bool TweenManager::IsTweening(int id, bool alsoCheckPlaying) const {
  return AnyMatching([id](const TweenExtras& e) { return e.hasIntId && e.intId == id; }, alsoCheckPlaying);
}

int TweenManager::TotalActive() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](uint32_t index) {
    const TweenState& s = state(index);
    // Dead and newly nested entries stay listed until the next compaction, so they are filtered
    // out here. A sequence counts as one, whatever it contains.
    return s.run.alive && !s.run.nested;
  }));
}

int TweenManager::TotalPlaying() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](uint32_t index) {
    const TweenState& s = state(index);
    return s.run.alive && !s.run.nested && s.run.playing && !s.complete;
  }));
}

}  // namespace gw
