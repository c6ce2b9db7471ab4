/*
 * Moves a camera towards the winning virtual camera, one step per update. Each step picks the
 * winner, restarts the blend if it changed or else advances it, then writes the resulting pose and
 * lens to this object. That written state is also where the next blend starts.
 */
#include "platform/render/CameraBrain.h"

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRegistry.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace gw {
namespace {
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

float CameraBrain::EaseInOut(float t) {
  const float x = Mathf::Clamp01(t);
  // Smoothstep: t = 0.25 gives 0.0625 * 2.5 = 0.156.
  return x * x * (3.f - 2.f * x);
}

float CameraBrain::blendWeight() const {
  if (!isBlending()) return 1.f;
  return EaseInOut(blendElapsed_ / blendDuration_);
}

void CameraBrain::LateUpdate() {
  UpdateBrain(Time::deltaTime());
}

VirtualCamera* CameraBrain::PickWinner() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* cam : CameraRegistry::virtualCameras()) {
    if (!cam->isActiveAndEnabled()) continue;
    // Equal priorities go to the larger activation stamp.
    const bool better = !best || cam->priority > best->priority ||
                        (cam->priority == best->priority && cam->activationStamp() > best->activationStamp());
    if (better) best = cam;
  }
  return best;
}

CameraBrain::Lens CameraBrain::CurrentLens() const {
  Lens lens{transform().position(), transform().rotation()};
  if (const Camera* cam = GetComponent<Camera>()) {
    lens.orthographicSize = cam->orthographicSize;
    lens.fieldOfView = cam->fieldOfView;
  }
  return lens;
}

CameraBrain::Lens CameraBrain::LensOf(const VirtualCamera& cam) {
  const Transform& t = cam.transform();
  return {t.position(), t.rotation(), cam.orthographicSize, cam.fieldOfView};
}

void CameraBrain::Apply(const Lens& lens) {
  transform().SetPositionAndRotation(lens.position, lens.rotation);
  if (Camera* cam = GetComponent<Camera>()) {
    cam->orthographicSize = lens.orthographicSize;
    cam->fieldOfView = lens.fieldOfView;
  }
}

void CameraBrain::UpdateBrain(float deltaSeconds) {
  VirtualCamera* winner = PickWinner();
  if (!winner) {
    // Forgetting the winner makes even the same camera count as new when it returns; hadWinner_
    // stays set, so it blends in rather than cuts.
    live_ = nullptr;
    return;
  }
  if (winner != live_.get()) {
    live_ = winner;
    // Read before anything is applied, so a blend interrupted halfway continues from the view on
    // screen. No time is added on this step: the weight starts at 0 and the view does not jump.
    blendFrom_ = CurrentLens();
    blendElapsed_ = 0.f;
    // A duration of zero or less makes isBlending() false at once, so the target is applied whole
    // below.
    blendDuration_ = hadWinner_ ? defaultBlendSeconds : 0.f;
    hadWinner_ = true;
  } else if (isBlending()) {
    blendElapsed_ += deltaSeconds;
    // Frame times summed in floats fall a hair short of the duration; that last hair is the end.
    if (blendElapsed_ > blendDuration_ - kTimeEpsilon) blendElapsed_ = blendDuration_;
  }
  // Read afresh on each step, so a moving winner is followed during and after the blend.
  const Lens to = LensOf(*winner);
  if (!isBlending()) {
    Apply(to);
    return;
  }
  const float w = blendWeight();
  Apply({Vector3::LerpUnclamped(blendFrom_.position, to.position, w),
         Quaternion::Slerp(blendFrom_.rotation, to.rotation, w),
         Mathf::LerpUnclamped(blendFrom_.orthographicSize, to.orthographicSize, w),
         Mathf::LerpUnclamped(blendFrom_.fieldOfView, to.fieldOfView, w)});
}

}  // namespace gw
