// The application-lifetime holder of the five remote records. On creation it leaves any parent, survives
// scene loads, takes the authored records from its defaults asset (when one is set) and pulls the remote
// values once; nothing refreshes them later. A holder that wakes while another lives (the play scene's own
// copy, after the boot scene made the run's) removes itself. Consumers read
// RemoteConfigData::I().<record>.value.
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

 private:
  bool AnotherHolderLives() const;
};
