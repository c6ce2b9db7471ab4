// Drives the real camera on its object from the virtual cameras: each LateUpdate it picks the active
// VirtualCamera with the highest priority and copies that camera's pose and lens onto its own object
// and Camera. When the winner changes it blends from where the view is now to the new winner over
// `defaultBlendSeconds` with an ease in-out curve, following the new winner if it moves meanwhile.
// The very first winner is taken at once (a cut); with no virtual camera active the camera stays where
// it is, and the next winner blends from there.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {

class Camera;
class VirtualCamera;

class CameraBrain : public Behaviour {
 public:
  static void Fields(FieldList<CameraBrain>& f) {
    f.field("defaultBlendSeconds", &CameraBrain::defaultBlendSeconds);
  }

  float defaultBlendSeconds = 2.f;  // zero or less: cuts

  // Late in the phase, so virtual cameras moved by other LateUpdates are followed the same frame.
  static constexpr int kExecutionOrder = 10000;
  int ExecutionOrder() const override { return kExecutionOrder; }

  // The virtual camera now winning, or null when none is active.
  VirtualCamera* activeVirtualCamera() const { return live_.get(); }
  bool isBlending() const { return blendElapsed_ < blendDuration_; }
  // 0..1 along the current blend's curve; 1 when no blend runs.
  float blendWeight() const;

  // One step of the brain; LateUpdate calls it with the frame time. Public so code that has just
  // changed priorities can apply them before the frame ends.
  void UpdateBrain(float deltaSeconds);

  // Ease in-out weight of the default blend at `t` in 0..1 (smooth start and end, 0.5 at the middle).
  static float EaseInOut(float t);

 protected:
  void LateUpdate() override;

 private:
  struct Lens {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;
  };

  VirtualCamera* PickWinner() const;
  Lens CurrentLens() const;
  static Lens LensOf(const VirtualCamera& cam);
  void Apply(const Lens& lens);

  Ref<VirtualCamera> live_;
  bool hadWinner_ = false;
  Lens blendFrom_;
  float blendElapsed_ = 0.f;
  float blendDuration_ = 0.f;
};

}  // namespace gw
