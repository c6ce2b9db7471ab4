// The ear of the scene, kept for the master volume: every sound is scaled by it, so 0 silences the game
// while sounds still start (the sound switch in the settings uses this). As a component it only marks
// the object that listens (the main camera); sounds play without distance attenuation.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

class AudioListener : public Behaviour {
 public:
  static void Fields(FieldList<AudioListener>&) {}

  // Clamped to [0, 1].
  static void SetVolume(float volume);
  static float volume();
};

}  // namespace gw
