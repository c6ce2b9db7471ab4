// The game's sound effects, made in code so the game ships no audio files: short mono clips built from
// tones and filtered noise under smooth envelopes, peaking below full scale, and the same on every run.
#pragma once

#include <array>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace gw {

class SoundSynth {
 public:
  static constexpr std::array<std::string_view, 9> kClipNames = {
      "Click", "CarStart", "CarPark", "Crash", "Fanfare", "Coins", "Whoosh", "ButtonTick", "Nope"};

  // The effect of that name; an unknown name is a std::invalid_argument.
  static AudioClip Make(std::string_view name);
  // Adds every effect above to the clip library under its name, each synthesised on its first lookup.
  static void RegisterAll();
};

}  // namespace gw
