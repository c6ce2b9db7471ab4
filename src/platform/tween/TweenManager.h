// Owns every tween and sequence of the game and advances them once per frame (the engine calls Update in
// the tween phase of its tick). Tweens live in pooled slots; an update over running tweens allocates
// nothing. Tweens created during an update (in a callback) first update on the next one; killing any tween
// from a callback, including the running one or the sequence it belongs to, is safe: dead slots are only
// recycled once no callback is running.
//
// Constructing a manager installs it as Current() until it is destroyed, when the previous one comes back
// (managers nest like scopes: tests and the engine each install their own). Without one, Current() is a
// process-wide default. A manager that goes away drops its tweens without callbacks. The sequence half of
// the manager lives in TweenManagerSequences.cpp.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/TweenPool.h"

namespace gw {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();

  // Advances every playing top-level tween by deltaTime seconds (negative counts as 0).
  void Update(float deltaTime);
  // The same, with the frame's real time for the tweens that run on unscaled time.
  void Update(float deltaTime, float unscaledDeltaTime);

  // A tween of duration seconds writing through a Plugin made of args; it starts on the next update.
  template <class Plugin, class... Args>
  Tween Create(float duration, Args&&... args) {
    const uint32_t index = Acquire();
    TweenState& s = state(index);
    s.EmplacePlugin<Plugin>(std::forward<Args>(args)...);
    s.duration = duration > 0.f ? duration : 0.f;
    return Handle(index);
  }
  // An empty sequence, eased Linear by default.
  Tween CreateSequence();

  // Kill top-level tweens (tweens nested in a sequence go with it) by target or id; return how many died.
  int Kill(const void* target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
  int Kill(int id, bool complete = false);
  int KillAll(bool complete = false);

  bool IsTweening(const void* target, bool alsoCheckPlaying = false) const;
  bool IsTweening(std::string_view id, bool alsoCheckPlaying = false) const;
  bool IsTweening(const char* id, bool alsoCheckPlaying = false) const {
    return IsTweening(std::string_view(id), alsoCheckPlaying);
  }
  bool IsTweening(int id, bool alsoCheckPlaying = false) const;

  // Top-level tweens and sequences alive / alive, playing and not complete.
  int TotalActive() const;
  int TotalPlaying() const;

 private:
  friend class Tween;
  template <class Plugin>
  friend size_t RunPlainTweens(TweenManager& manager, size_t first, size_t end, float deltaTime);
  class DispatchScope;

  // Slots and handles.
  TweenState& state(uint32_t index) { return pool_.state(index); }
  const TweenState& state(uint32_t index) const { return pool_.state(index); }
  TweenExtras& extras(uint32_t index) { return pool_.extras(index); }
  float& loopPosition(uint32_t index) { return pool_.loopPosition(index); }
  const TweenExtras& extras(uint32_t index) const { return pool_.extras(index); }
  TweenState* Find(uint32_t index, uint32_t generation);
  bool IsAlive(uint32_t index, uint32_t generation) const;
  uint32_t Root(uint32_t index) const;
  Tween Handle(uint32_t index) { return Tween(this, index, state(index).generation); }
  uint32_t Acquire();
  void CompactActive();
  // The slots are not in cache once there are many tweens: ask for the one a few tweens on now.
  void PrefetchAhead(size_t position, size_t end) {
    constexpr size_t kAhead = 8;
    if (position + kAhead < end) __builtin_prefetch(&state(active_[position + kAhead]), 0);
  }

  // Playing.
  void Step(uint32_t index, float deltaTime);
  bool Advance(uint32_t index, float deltaTime);
  bool Seek(uint32_t index, float time);
  bool MoveTo(uint32_t index, int loops, float position);
  // Inline: every update of every tween ends here.
  void Render(uint32_t index, TweenState& s, int segment, float position) {
    const float t = LoopProgress(s, segment, position);
    s.Apply(Eased(index, s, t), s.loopType == LoopType::Incremental ? segment : 0);
  }
  float Eased(uint32_t index, const TweenState& s, float t) const {
    if (s.ease != Ease::Custom) return EaseEvaluate(s.ease, t);
    const AnimationCurve& curve = extras(index).curve;
    return curve.empty() ? t : curve.Evaluate(t);
  }
  bool StartUp(uint32_t index);
  void ReadValues(uint32_t index, bool from);
  bool CheckLife(uint32_t index);
  bool Fire(uint32_t index, uint32_t generation, std::function<void()>& callback);
  void Finish(uint32_t index);

  // Sequences.
  bool DriveSequence(uint32_t index, int loops, float position, bool complete);
  bool DriveTimeline(uint32_t index, float target);
  bool RewindChildren(uint32_t index);
  bool Rewind(uint32_t index);
  bool CanBuild(uint32_t sequence) const;
  bool CanNest(uint32_t sequence, uint32_t tween) const;
  void InsertTween(uint32_t sequence, float atTime, uint32_t tween, bool inFront);
  void Prepend(uint32_t sequence, uint32_t tween);
  void InsertCallback(uint32_t sequence, float atTime, std::function<void()> callback, bool inFront);
  void AddItem(uint32_t sequence, SequenceItem item, bool inFront);
  void Shift(uint32_t sequence, float seconds);

  // Controls.
  void KillTween(uint32_t index, bool complete);
  void CompleteTween(uint32_t index);
  void RestartTween(uint32_t index);
  void GotoTween(uint32_t index, float time, bool andPlay);
  void MarkDead(uint32_t index, bool notify);
  void FlushReleases();
  template <class Match>
  int KillMatching(const Match& match, bool complete);
  template <class Match>
  bool AnyMatching(const Match& match, bool alsoCheckPlaying) const;

  TweenPool pool_;
  // Top-level tweens, in creation order; holds each slot at most once (TweenState::inActiveList).
  std::vector<uint32_t> active_;
  std::vector<uint32_t> pendingRelease_;
  int dispatchDepth_ = 0;
  bool activeDirty_ = false;
  bool updating_ = false;
  TweenManager* previous_;
};

template <class Plugin>
size_t RunPlainTweens(TweenManager& manager, size_t first, size_t end, float deltaTime) {
  // Most frames of most tweens: a plain tween moving within its current loop, with nothing to notify. A
  // setter may create or kill tweens, so the active list is read afresh for every tween.
  size_t i = first;
  for (; i < end; ++i) {
    manager.PrefetchAhead(i, end);
    const uint32_t index = manager.active_[i];
    TweenState& s = manager.state(index);
    if (!IsPlainAndRunning(s.run) || s.ops != &TweenState::kOps<Plugin>) break;
    float& loopPosition = manager.loopPosition(index);
    const float position = loopPosition + deltaTime;
    if (!(position < s.duration)) break;
    loopPosition = position;
    const float t = manager.Eased(index, s, LoopProgress(s, s.completedLoops, position));
    s.PluginAs<Plugin>().Apply(t, s.loopType == LoopType::Incremental ? s.completedLoops : 0);
  }
  return i - first;
}

}  // namespace gw
