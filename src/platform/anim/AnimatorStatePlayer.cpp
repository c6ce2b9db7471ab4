/*
 * Turns each track of an entered state into a paused tween or a pending sprite swap, then drives
 * them all from one shared clock. Play drops the previous state's tracks, finds each target and
 * applies time 0. Advance adds to the clock, and Apply takes each track to that clock less its own
 * delay. Stop kills the tweens and resets the clock; Play and the destructor both go through it.
 */
#include "platform/anim/AnimatorStatePlayer.h"

#include "platform/anim/AnimatorParameters.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace gw {
namespace {

// The getter and setter hold a bare reference to the graphic, so the tween is also given the
// graphic's life token with its target.
Tween ColorTween(const AnimatorTrack& track, Graphic& graphic) {
  auto get = [&graphic] { return graphic.color; };
  auto set = [&graphic](Color c) { graphic.color = c; };
  Tween tween = track.property == AnimatedProperty::Alpha
                    ? Tweens::ToAlpha(get, set, track.alpha, track.duration)
                    : Tweens::To(get, set, track.color, track.duration);
  return tween.SetTarget(&graphic, graphic.LifeToken());
}

Tween PoseTween(const AnimatorTrack& track, Transform& target) {
  switch (track.property) {
    case AnimatedProperty::LocalScale:
      return DOScale(target, track.to, track.duration);
    case AnimatedProperty::LocalPosition:
      return DOLocalMove(target, track.to, track.duration);
    // Only the rotation gets here, because Start sends a track this way only when IsPose accepts
    // its property.
    default:
      return DOLocalRotate(target, track.to, track.duration);
  }
}

bool IsPose(AnimatedProperty property) {
  return property == AnimatedProperty::LocalScale || property == AnimatedProperty::LocalPosition ||
         property == AnimatedProperty::LocalRotation;
}

std::string TrackPlace(const AnimatorTrack& track) {
  return track.path.empty() ? std::string("its own object") : "\"" + track.path + "\"";
}

}  // namespace

void AnimatorStatePlayer::Play(const AnimatorState& state, Transform& root, AnimatorParameters& warnings) {
  Stop();
  for (const AnimatorTrack& track : state.tracks) {
    Transform* target = track.path.empty() ? &root : root.Find(track.path);
    // A missing child skips this track alone. The path is part of the warning key, so several
    // tracks on the same missing child log one line.
    if (target == nullptr) {
      warnings.WarnOnce("path:" + track.path, "has no child \"" + track.path + "\" to animate");
      continue;
    }
    Start(track, *target, warnings);
  }
  // Applies the undelayed tracks within this call, so a sprite without delay is swapped at once
  // and not a frame later.
  Advance(0.f);
}

void AnimatorStatePlayer::Start(const AnimatorTrack& track, Transform& target, AnimatorParameters& warnings) {
  // The track is copied, so the running entry does not depend on the caller's state record.
  RunningTrack running{track, Ref<Transform>(target), Tween(), false};
  if (track.property == AnimatedProperty::Sprite) {
    if (target.gameObject().GetComponent<Image>() == nullptr) {
      warnings.WarnOnce("image:" + track.path,
                        "has no image on " + TrackPlace(track) + " to swap sprites on");
      return;
    }
  } else if (IsPose(track.property)) {
    running.tween = PoseTween(track, target);
  } else {
    Graphic* graphic = target.gameObject().GetComponent<Graphic>();
    if (graphic == nullptr) {
      warnings.WarnOnce("graphic:" + track.path, "has no graphic on " + TrackPlace(track) + " to colour");
      return;
    }
    running.tween = ColorTween(track, *graphic);
  }
  // The animator drives the tween's time itself; the tween service only evaluates it.
  running.tween.SetEase(track.ease).SetLoops(track.loops, track.loopType).Pause();
  tracks_.push_back(std::move(running));
}

void AnimatorStatePlayer::Advance(float deltaTime) {
  // A negative step counts as zero, so the clock never runs backwards within a state.
  time_ += deltaTime > 0.f ? deltaTime : 0.f;
  for (RunningTrack& running : tracks_) Apply(running);
}

void AnimatorStatePlayer::Apply(RunningTrack& running) const {
  // The delay is handled here and not by the tween: with a delay of 0.5, time 0.3 leaves the
  // target untouched and time 0.75 puts the tween at 0.25.
  const float local = time_ - running.track.delay;
  if (local < 0.f) return;
  if (running.track.property != AnimatedProperty::Sprite) {
    // A finished tween has gone (its end value written); Goto on it does nothing.
    running.tween.Goto(local);
    return;
  }
  // The swap happens once, so a sprite that other code sets later in the state is not overwritten.
  if (running.spriteSet || !running.target) return;
  if (Image* image = running.target->gameObject().GetComponent<Image>()) image->sprite = running.track.sprite;
  running.spriteSet = true;
}

void AnimatorStatePlayer::Stop() {
  for (RunningTrack& running : tracks_) running.tween.Kill();
  tracks_.clear();
  time_ = 0.f;
}

}  // namespace gw
