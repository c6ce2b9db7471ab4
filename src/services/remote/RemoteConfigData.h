// The application-lifetime holder of the five remote records. On creation it leaves any parent, survives
// scene loads, takes the authored records from its defaults asset (when one is set) and pulls the remote
// values once; nothing refreshes them later. Consumers read RemoteConfigData::I().<record>.value.
#pragma once

#include "core/singleton/PersistentSingleton.h"
#include "services/remote/RemoteConfigRecords.h"

class RemoteConfigData : public Tessaly::Core::PersistentSingleton<RemoteConfigData> {
 public:
  gw::Ref<RemoteConfigDefaults> defaults;
  RemoteConfigJSONWrapper<LevelConfigRemoteData> levelConfig;
  RemoteConfigJSONWrapper<SettingsOptions> settingsOptions;
  RemoteConfigJSONWrapper<InterstitialOptions> interstitialOptions;
  RemoteConfigJSONWrapper<PopupConfig> popupOptions;
  RemoteConfigJSONWrapper<CarAccidentConfig> carAccidentConfig;

  static void Fields(gw::FieldList<RemoteConfigData>& f);

  void GetRemoteConfigValues();

 protected:
  void Awake() override;
};
