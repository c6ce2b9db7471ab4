// A sound tester, kept beside the game's own sound player: each key press plays every clip of its list
// bound to that key, once, at the listener's position. Its clips do not go through SoundManager.
#pragma once

#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "platform/data/DataAsset.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw

struct AudioClipInfo {
  std::string soundName;
  float volume = 1.f;
  gw::KeyCode keyCode = gw::KeyCode::None;
  std::string audioClip;  // clip-library name; empty: none

  static void Fields(gw::FieldList<AudioClipInfo>& f);
};

class AudioClipList : public gw::DataAsset {
 public:
  std::vector<AudioClipInfo> allSounds;

  static void Fields(gw::FieldList<AudioClipList>& f);
};

class SFXManager : public Tessaly::Core::Singleton<SFXManager> {
 public:
  gw::Ref<gw::Transform> audioListenerTr;  // where clips play; the main camera's when not authored
  gw::Ref<AudioClipList> audioClipSO;

  static void Fields(gw::FieldList<SFXManager>& f);

  // Plays entry `clipIndex` when the saved "SoundsEnabled" flag is on and the entry has a clip. An index
  // outside the list is a std::out_of_range.
  void PlayClipAtPointWithIndex(int clipIndex);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PlayEntry(const AudioClipInfo& entry);
};
