/*
 * Maps each haptic kind to a fixed pulse, remembers it in a bounded list and passes it to a
 * backend if one is set. The backend and the list live in one shared state, created on first use.
 */
#include "platform/haptics/Haptics.h"

#include <array>

#include "platform/haptics/SdlControllerHaptics.h"

namespace gw {

namespace {

struct HapticsState {
  std::unique_ptr<HapticBackend> backend;
  std::vector<HapticKind> recorded;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}

// By kind, in enum order: taps are short and light, outcomes longer and stronger, failure the heaviest.
constexpr std::array<HapticPulse, 7> kPulses = {{
    {0.f, 0.25f, 15},   // SelectionChange
    {0.2f, 0.35f, 25},  // LightImpact
    {0.45f, 0.5f, 40},  // MediumImpact
    {0.8f, 0.7f, 60},   // HeavyImpact
    {0.3f, 0.6f, 120},  // Success
    {0.5f, 0.5f, 150},  // Warning
    {0.9f, 0.4f, 250},  // Failure
}};

}  // namespace

void Haptics::Play(HapticKind kind) {
  const HapticPulse pulse = PulseFor(kind);
  // A pulse of zero length is neither recorded nor sent.
  if (pulse.milliseconds == 0) return;
  HapticsState& state = State();
  // At the limit the oldest entry makes room, so the list keeps the latest kinds in order of play.
  if (state.recorded.size() >= kMaxRecorded) state.recorded.erase(state.recorded.begin());
  state.recorded.push_back(kind);
  // Recording comes first and needs no backend, so Recorded() also works without a device.
  if (state.backend) state.backend->Play(pulse);
}

HapticPulse Haptics::PulseFor(HapticKind kind) {
  const auto index = static_cast<size_t>(kind);
  // A kind outside the table gets a default-constructed pulse instead of a read past the end.
  return index < kPulses.size() ? kPulses[index] : HapticPulse{};
}

// The former backend is destroyed here; passing null stops output while recording continues.
void Haptics::SetBackend(std::unique_ptr<HapticBackend> backend) {
  State().backend = std::move(backend);
}

void Haptics::UseGameController() {
  SetBackend(std::make_unique<SdlControllerHaptics>());
}

// This is the live list, so later calls to Play or Clear change what the caller sees.
const std::vector<HapticKind>& Haptics::Recorded() {
  return State().recorded;
}

void Haptics::Clear() {
  State().recorded.clear();
}

}  // namespace gw
