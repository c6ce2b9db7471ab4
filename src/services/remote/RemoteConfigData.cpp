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

// Every play scene carries a holder of its own so that it can be started alone; when the run's holder
// already lives, the scene's copy leaves at once so that the records are fetched once per run.
bool RemoteConfigData::AnotherHolderLives() const {
  for (const RemoteConfigData* holder : gw::FindObjectsOfType<RemoteConfigData>(true)) {
    if (holder != this) return true;
  }
  return false;
}

void RemoteConfigData::Awake() {
  if (AnotherHolderLives()) {
    gw::Destroy(gameObject());
    return;
  }
  SetInstance(*this);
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
