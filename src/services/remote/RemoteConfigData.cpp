#include "services/remote/RemoteConfigData.h"

#include <algorithm>

#include "platform/scene/World.h"

bool LevelConfigRemoteData::CheckIsLevelEnabled(int index) const {
  const auto it = std::find_if(levelConfigs.begin(), levelConfigs.end(),
                               [index](const LevelConfig& c) { return c.levelNumber == index + 1; });
  return it == levelConfigs.end() || it->isEnabled;
}

void RemoteConfigData::Fields(gw::FieldList<RemoteConfigData>& f) {
  f.field("defaults", &RemoteConfigData::defaults);
  f.field("levelConfig", &RemoteConfigData::levelConfig);
  f.field("settingsOptions", &RemoteConfigData::settingsOptions);
  f.field("interstitialOptions", &RemoteConfigData::interstitialOptions);
  f.field("popupOptions", &RemoteConfigData::popupOptions);
  f.field("carAccidentConfig", &RemoteConfigData::carAccidentConfig);
}

void RemoteConfigData::Awake() {
  transform().SetParent(nullptr);
  gw::DontDestroyOnLoad(gameObject());
  if (defaults) {
    levelConfig = defaults->levelConfig;
    settingsOptions = defaults->settingsOptions;
    interstitialOptions = defaults->interstitialOptions;
    popupOptions = defaults->popupOptions;
    carAccidentConfig = defaults->carAccidentConfig;
  }
  GetRemoteConfigValues();
}

void RemoteConfigData::GetRemoteConfigValues() {
  levelConfig.GetRemoteValue();
  settingsOptions.GetRemoteValue();
  interstitialOptions.GetRemoteValue();
  popupOptions.GetRemoteValue();
  carAccidentConfig.GetRemoteValue();
}
