// Rumble on an SDL game controller. The controller subsystem starts on the first pulse, not before, and
// a missing subsystem or controller just means nothing rumbles; a controller plugged in later is found
// on a later pulse.
#pragma once

#include "platform/haptics/Haptics.h"

struct _SDL_GameController;

namespace gw {

class SdlControllerHaptics : public HapticBackend {
 public:
  SdlControllerHaptics() = default;
  ~SdlControllerHaptics() override;
  SdlControllerHaptics(const SdlControllerHaptics&) = delete;
  SdlControllerHaptics& operator=(const SdlControllerHaptics&) = delete;

  bool Play(const HapticPulse& pulse) override;

 private:
  bool EnsureSubsystem();
  bool EnsureController();

  bool subsystemTried_ = false;
  bool subsystemReady_ = false;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace gw
