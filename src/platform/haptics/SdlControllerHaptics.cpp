/*
 * Plays pulses on one SDL game controller, which it opens itself and keeps between pulses. Play
 * needs the subsystem first and an attached controller second, and returns false when either is
 * lacking. The subsystem is tried once, while a controller is searched for again on each pulse
 * that finds none attached.
 */
#include "platform/haptics/SdlControllerHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace gw {

namespace {

Uint16 MotorStrength(float strength) {
  // Truncates, so 0.5 gives 32767; the clamp keeps a strength above 1 from overflowing 16 bits.
  return static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 65535.f);
}

}  // namespace

SdlControllerHaptics::~SdlControllerHaptics() {
  // The controller closes before its subsystem shuts down, and only a successful start is undone,
  // because SDL counts them.
  if (controller_) SDL_GameControllerClose(controller_);
  if (subsystemReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlControllerHaptics::Play(const HapticPulse& pulse) {
  if (!EnsureSubsystem() || !EnsureController()) return false;
  return SDL_GameControllerRumble(controller_, MotorStrength(pulse.lowFrequency),
                                  MotorStrength(pulse.highFrequency), pulse.milliseconds) == 0;
}

bool SdlControllerHaptics::EnsureSubsystem() {
  if (subsystemTried_) return subsystemReady_;
  subsystemTried_ = true;
  subsystemReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!subsystemReady_) {
    Debug::Log(std::string("Haptics: no game controller support: ") + SDL_GetError());
  }
  return subsystemReady_;
}

bool SdlControllerHaptics::EnsureController() {
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
  if (controller_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  // The window loop pumps events, which keeps SDL's list of attached controllers current.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  }
  return controller_ != nullptr;
}

}  // namespace gw
