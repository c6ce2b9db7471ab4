// A handle to a tween or a sequence owned by a TweenManager: a small value (manager, slot, generation) that
// reads as inactive once the tween is gone (killed, completed and removed, or its slot reused), never as
// another tween. Setters are fluent and do nothing on an inactive handle. Tweens nested in a sequence are
// driven by it: their timing setters and controls do nothing; ease and callbacks can still be set.
// Handles must not outlive their manager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace gw {

class AnimationCurve;
class TweenManager;
struct TweenCallbacks;
struct TweenState;

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Settings. Delay, relative, from and speed-based only take effect before the tween first updates.
  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // count -1 loops forever; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  Tween& SetId(int id);
  // key identifies the target for Kill/IsTweening; once life expires the tween dies quietly on its next
  // update (no more setter calls, no callbacks).
  Tween& SetTarget(const void* key, std::weak_ptr<void> life = {});
  Tween& SetRelative(bool relative = true);
  // Jumps to the given value now and animates towards the current one; relative starts at current + value.
  Tween& From();
  Tween& From(bool relative);
  // The duration given at creation is read as units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  // On the frame's real time instead of the game's scaled time: it plays on while the game is paused.
  Tween& SetUnscaledTime(bool unscaled = true);
  // With autoKill off a completed tween stays alive (paused at its end) until killed.
  Tween& SetAutoKill(bool autoKill);

  // Callbacks, each replacing the previous one of its kind. Order within an update: start (once, after the
  // delay), update, step complete (once per finished loop), complete; kill when the tween dies.
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Building a sequence (no effect on plain tweens, or once the sequence has started). A tween added to a
  // sequence must not have started; its delay becomes a gap before it, endless loops count as one.
  Tween& Append(Tween tween);
  Tween& Prepend(Tween tween);
  // Starts together with the tween appended or inserted last.
  Tween& Join(Tween tween);
  Tween& Insert(float atTime, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& PrependInterval(float seconds);
  Tween& AppendCallback(Callback callback);
  Tween& PrependCallback(Callback callback);
  Tween& InsertCallback(float atTime, Callback callback);

  // Control. Kill(true) first completes the tween (end value, OnComplete) unless it loops forever.
  void Kill(bool complete = false) const;
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Back to the start, delay included, and playing.
  void Restart() const;
  // Jumps to time t (loops included, delay excluded), then pauses unless andPlay.
  void Goto(float t, bool andPlay = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsSequence() const;
  // Times without the delay; includeLoops counts the loops already done (Duration: all of them, infinity
  // for endless loops).
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}

  TweenState* State() const;
  // Alive and not nested in a sequence: its own timing and controls apply.
  TweenState* RootState() const;
  bool CanTake(const Tween& tween) const;
  Tween& SetCallback(Callback TweenCallbacks::*which, Callback callback);

  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace gw
