// The authored sound list: for each sound type its clip (by clip-library name) and volume.
#pragma once

#include <string>
#include <vector>

#include "fx/sound/SoundType.h"
#include "platform/data/DataAsset.h"

struct SoundItem {
  SoundType type = SoundType::TrafficLightClick;
  std::string clip;
  float volume = 1.f;  // 0 to 1

  static void Fields(gw::FieldList<SoundItem>& f) {
    f.field("type", &SoundItem::type).field("clip", &SoundItem::clip).field("volume", &SoundItem::volume);
  }
};

class SoundContainer : public gw::DataAsset {
 public:
  std::vector<SoundItem> soundList;

  static void Fields(gw::FieldList<SoundContainer>& f) { f.field("soundList", &SoundContainer::soundList); }

  // The first item of that type, or null.
  const SoundItem* Find(SoundType type) const {
    for (const SoundItem& item : soundList) {
      if (item.type == type) return &item;
    }
    return nullptr;
  }
};
