/*
 * Turns calls on a tween handle into changes of the state its manager holds. Each call first
 * resolves slot and generation through State, or through RootState where a sequence must stay in
 * charge, and does nothing or returns a neutral value when that fails. Simple settings are written
 * straight into the state, while ids, targets, curves and callbacks go to the slot's extras.
 * Sequence building and controls that move time are passed to the manager.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenManager.h"

namespace gw {
namespace {

// Tells a weak_ptr that was never given an owner from one whose owner has died; expired() is true
// for both. Only the first means that no life is tracked. A token that has already expired still
// counts as a life, so its tween dies at the next check.
bool IsEmpty(const std::weak_ptr<void>& life) {
  const std::weak_ptr<void> none;
  return !life.owner_before(none) && !none.owner_before(life);
}

}  // namespace

TweenState* Tween::State() const {
  return manager_ ? manager_->Find(index_, generation_) : nullptr;
}

// Nested tweens yield null here, which is how timing setters and controls on them become no-ops.
TweenState* Tween::RootState() const {
  TweenState* s = State();
  return s != nullptr && !s->run.nested ? s : nullptr;
}

// ---- settings

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* s = State()) {
    // Unset asks for the default, which is linear for sequences so that their children's own eases
    // are not distorted by a second one.
    const Ease byDefault = s->run.isSequence ? Ease::Linear : kDefaultEase;
    s->ease = ease == Ease::Unset ? byDefault : ease;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenState* s = State()) {
    s->ease = Ease::Custom;
    manager_->extras(index_).curve = curve;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenState* s = RootState(); s != nullptr && !s->run.started) s->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenState* s = RootState()) {
    // Negative counts collapse to -1, the endless marker, so -5 becomes -1, and 0 becomes 1.
    s->loops = count == 0 ? 1 : std::max(-1, count);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (State() != nullptr) manager_->extras(index_).stringId = std::move(id);
  return *this;
}

Tween& Tween::SetId(int id) {
  if (State() != nullptr) {
    TweenExtras& e = manager_->extras(index_);
    e.intId = id;
    e.hasIntId = true;
  }
  return *this;
}

Tween& Tween::SetTarget(const void* key, std::weak_ptr<void> life) {
  if (TweenState* s = State()) {
    // The flag must be worked out before life is moved from below. It lets the manager skip the
    // expiry check for tweens without a life.
    s->run.hasLife = !IsEmpty(life);
    TweenExtras& e = manager_->extras(index_);
    e.target = key;
    e.life = std::move(life);
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenState* s = RootState(); s != nullptr && !s->valuesRead) s->relative = relative;
  return *this;
}

Tween& Tween::From() {
  const TweenState* s = State();
  return From(s != nullptr && s->relative);
}

Tween& Tween::From(bool relative) {
  // Reading the values applies the start value at once and closes the settings that depend on
  // them. SetRelative and SetSpeedBased therefore have to come before From in a chain, as they do
  // nothing once valuesRead is set.
  if (TweenState* s = State(); s != nullptr && s->plugin && !s->valuesRead) {
    s->relative = relative;
    manager_->ReadValues(index_, true);
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenState* s = RootState(); s != nullptr && !s->valuesRead) s->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenState* s = RootState()) s->run.unscaledTime = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenState* s = RootState()) s->autoKill = autoKill;
  return *this;
}

// ---- callbacks

Tween& Tween::SetCallback(Callback TweenCallbacks::*which, Callback callback) {
  if (TweenState* s = State()) {
    // The manager looks at callbacks only when this flag is set, so storing one without it would
    // leave it silent.
    s->run.hasCallbacks = true;
    manager_->extras(index_).callbacks.*which = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  return SetCallback(&TweenCallbacks::onStart, std::move(callback));
}
Tween& Tween::OnUpdate(Callback callback) {
  return SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
}
Tween& Tween::OnStepComplete(Callback callback) {
  return SetCallback(&TweenCallbacks::onStepComplete, std::move(callback));
}
Tween& Tween::OnComplete(Callback callback) {
  return SetCallback(&TweenCallbacks::onComplete, std::move(callback));
}
Tween& Tween::OnKill(Callback callback) {
  return SetCallback(&TweenCallbacks::onKill, std::move(callback));
}

// ---- sequences

bool Tween::CanTake(const Tween& tween) const {
  // Slot indices mean something only within one manager, so a tween of another manager is refused:
  // its index would point at an unrelated slot here.
  return State() != nullptr && tween.manager_ == manager_ && tween.State() != nullptr;
}

Tween& Tween::Append(Tween tween) {
  if (CanTake(tween)) {
    // The sequence's present duration is its end, so the new tween starts where the last content
    // stops.
    manager_->InsertTween(index_, State()->duration, tween.index_, false);
  }
  return *this;
}

Tween& Tween::Prepend(Tween tween) {
  if (CanTake(tween)) {
    manager_->Prepend(index_, tween.index_);
  }
  return *this;
}

Tween& Tween::Join(Tween tween) {
  if (CanTake(tween)) {
    // Joining uses the start time of the last insert, not the sequence's end.
    manager_->InsertTween(index_, manager_->extras(index_).lastInsert, tween.index_, false);
  }
  return *this;
}

Tween& Tween::Insert(float atTime, Tween tween) {
  if (CanTake(tween)) {
    manager_->InsertTween(index_, atTime, tween.index_, false);
  }
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  // An interval is just extra length: the next Append starts at the longer duration. Negative
  // seconds add nothing.
  if (TweenState* s = State(); s != nullptr && manager_->CanBuild(index_))
    s->duration += std::max(0.f, seconds);
  return *this;
}

Tween& Tween::PrependInterval(float seconds) {
  if (State() != nullptr) manager_->Shift(index_, seconds);
  return *this;
}

Tween& Tween::AppendCallback(Callback callback) {
  if (TweenState* s = State()) manager_->InsertCallback(index_, s->duration, std::move(callback), false);
  return *this;
}

Tween& Tween::PrependCallback(Callback callback) {
  if (State() != nullptr) manager_->InsertCallback(index_, 0.f, std::move(callback), true);
  return *this;
}

Tween& Tween::InsertCallback(float atTime, Callback callback) {
  if (State() != nullptr) manager_->InsertCallback(index_, atTime, std::move(callback), false);
  return *this;
}

// ---- control

void Tween::Kill(bool complete) const {
  if (RootState() != nullptr) manager_->KillTween(index_, complete);
}

void Tween::Complete() const {
  if (RootState() != nullptr) manager_->CompleteTween(index_);
}

void Tween::Pause() const {
  if (TweenState* s = RootState()) s->run.playing = false;
}

void Tween::Play() const {
  // A completed tween has no time left to play; it takes Restart or Goto to set it going again.
  if (TweenState* s = RootState(); s != nullptr && !s->complete) s->run.playing = true;
}

void Tween::Restart() const {
  if (RootState() != nullptr) manager_->RestartTween(index_);
}

void Tween::Goto(float t, bool andPlay) const {
  if (RootState() != nullptr) manager_->GotoTween(index_, t, andPlay);
}

// ---- queries

bool Tween::IsActive() const {
  return State() != nullptr;
}

bool Tween::IsPlaying() const {
  if (State() == nullptr) return false;
  // A nested tween has no play state of its own that counts, so the answer comes from the
  // outermost sequence.
  const TweenState& root = manager_->state(manager_->Root(index_));
  return root.run.playing && !root.complete;
}

bool Tween::IsComplete() const {
  const TweenState* s = State();
  return s != nullptr && s->complete;
}

bool Tween::IsSequence() const {
  const TweenState* s = State();
  return s != nullptr && s->run.isSequence;
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenState* s = State();
  if (s == nullptr) return 0.f;
  const float position = manager_->loopPosition(index_);
  if (!includeLoops) return position;
  // On completion the position rests at the full duration, so adding it to the finished loops
  // would count the last one twice: 3 loops of 2 seconds give 6, not 8.
  if (s->complete) return s->duration * static_cast<float>(s->loops);
  return s->duration * static_cast<float>(s->completedLoops) + position;
}

float Tween::Duration(bool includeLoops) const {
  const TweenState* s = State();
  if (s == nullptr) return 0.f;
  if (!includeLoops) return s->duration;
  if (s->loops < 0) return std::numeric_limits<float>::infinity();
  return s->duration * static_cast<float>(s->loops);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const TweenState* s = State();
  if (s == nullptr) return 0.f;
  // An endless tween has no total to divide by, so the percentage falls back to the current loop:
  // 0.5 seconds into a 2 second loop is 0.25, however many loops went before.
  const bool endless = includeLoops && s->loops < 0;
  const float duration = Duration(includeLoops && !endless);
  // With no length there is nothing to divide by, so only completion tells 0 from 1.
  if (duration <= 0.f) return s->complete ? 1.f : 0.f;
  return std::min(1.f, Elapsed(includeLoops && !endless) / duration);
}

}  // namespace gw
