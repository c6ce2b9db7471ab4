// The five records the game pulls from remote configuration, with their authored defaults held in a data
// asset. Only the car-accident switch is read by the game; the others are fetched and kept.
#pragma once

#include <string>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "services/remote/RemoteConfigJSONWrapper.h"

struct LevelConfig {
  int levelNumber = 0;  // one-based
  bool isEnabled = false;
  static void Fields(gw::FieldList<LevelConfig>& f) {
    f.field("levelNumber", &LevelConfig::levelNumber).field("isEnabled", &LevelConfig::isEnabled);
  }
};

struct LevelConfigRemoteData {
  std::vector<LevelConfig> levelConfigs;
  int levelToLoopFrom = 0;
  // For a zero-based level index: the first matching entry's switch, true when no entry matches.
  bool CheckIsLevelEnabled(int index) const;
  static void Fields(gw::FieldList<LevelConfigRemoteData>& f) {
    f.field("levelConfigs", &LevelConfigRemoteData::levelConfigs);
    f.field("levelToLoopFrom", &LevelConfigRemoteData::levelToLoopFrom);
  }
};

struct SettingsOptions {
  bool isSoundEnabledOnStart = false;
  bool isHapticEnabledOnStart = false;
  static void Fields(gw::FieldList<SettingsOptions>& f) {
    f.field("isSoundEnabledOnStart", &SettingsOptions::isSoundEnabledOnStart);
    f.field("isHapticEnabledOnStart", &SettingsOptions::isHapticEnabledOnStart);
  }
};

struct InterstitialOptions {
  std::string interPlacement;
  float interWinWaitTime = 0.f;
  static void Fields(gw::FieldList<InterstitialOptions>& f) {
    f.field("interPlacement", &InterstitialOptions::interPlacement);
    f.field("interWinWaitTime", &InterstitialOptions::interWinWaitTime);
  }
};

struct PopupConfig {
  int rateUsPopupLevel = 0;
  static void Fields(gw::FieldList<PopupConfig>& f) {
    f.field("rateUsPopupLevel", &PopupConfig::rateUsPopupLevel);
  }
};

struct CarAccidentConfig {
  bool isFailEnabledOnCarAccident = false;
  static void Fields(gw::FieldList<CarAccidentConfig>& f) {
    f.field("isFailEnabledOnCarAccident", &CarAccidentConfig::isFailEnabledOnCarAccident);
  }
};

// The authored keys and local records of the five (assets/data/RemoteConfig.json).
class RemoteConfigDefaults : public gw::DataAsset {
 public:
  RemoteConfigJSONWrapper<LevelConfigRemoteData> levelConfig;
  RemoteConfigJSONWrapper<SettingsOptions> settingsOptions;
  RemoteConfigJSONWrapper<InterstitialOptions> interstitialOptions;
  RemoteConfigJSONWrapper<PopupConfig> popupOptions;
  RemoteConfigJSONWrapper<CarAccidentConfig> carAccidentConfig;

  static void Fields(gw::FieldList<RemoteConfigDefaults>& f) {
    f.field("levelConfig", &RemoteConfigDefaults::levelConfig);
    f.field("settingsOptions", &RemoteConfigDefaults::settingsOptions);
    f.field("interstitialOptions", &RemoteConfigDefaults::interstitialOptions);
    f.field("popupOptions", &RemoteConfigDefaults::popupOptions);
    f.field("carAccidentConfig", &RemoteConfigDefaults::carAccidentConfig);
  }
};
