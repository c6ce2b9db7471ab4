// The play scene's sound player: one authored audio source per sound type, on which the type's authored
// clip plays at once or after a delay. Playing a type again restarts its source, so a type never layers
// copies of itself; different types play over each other. A type without a source is silent here.
#pragma once

#include <vector>

#include "fx/sound/SoundType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class SoundContainer;
namespace gw {
class AudioSource;
}  // namespace gw

struct SoundSource {
  SoundType type = SoundType::TrafficLightClick;
  gw::Ref<gw::AudioSource> audioSource;

  static void Fields(gw::FieldList<SoundSource>& f);
};

class SoundManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  gw::Ref<SoundContainer> soundContainer;
  std::vector<SoundSource> soundSourceList;

  static void Fields(gw::FieldList<SoundManager>& f);

  // `delay` in seconds; -1 (or less) plays at once, as does 0.
  void PlayAudio(SoundType type, float delay);
  // Plays the type's clip once at once on an object of its own that survives scene loads, for a sound that
  // starts a load (the type's source would be destroyed with the scene and cut the sound).
  void PlayAudioAcrossLoads(SoundType type) const;
  // Fades the type's source to `targetVolume` over `duration` seconds while it plays (resetVolume unused).
  void PlayAudioWithFade(SoundType type, float duration, float targetVolume, bool resetVolume);
  // The type's source, or null when the scene has none for it.
  gw::AudioSource* GetAudioSource(SoundType soundType) const;
};
