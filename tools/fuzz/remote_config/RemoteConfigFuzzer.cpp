// The remote configuration file (--remote-config FILE) through RemoteConfigService::LoadFile, then every
// read the game makes of it: the typed reads of each key and the five records parsed from their JSON text.
#include "FuzzSupport.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/remote/RemoteConfigRecords.h"

namespace {

template <typename T>
void ReadRecord(RemoteConfigJSONWrapper<T>& record, const char* key) {
  record.key = key;
  record.GetRemoteValue();
}

void ReadEverything(const std::filesystem::path& file) {
  if (gw::RemoteConfigService::LoadFile(file)) return;  // refused with its reason
  for (const char* key : {"level_config", "settings_options", "interstitial_options", "popup_options",
                          "car_accident_config", "", "0"}) {
    (void)gw::RemoteConfigService::GetInt(key, 0);
    (void)gw::RemoteConfigService::GetFloat(key, 0.f);
    (void)gw::RemoteConfigService::GetBool(key, false);
  }
  RemoteConfigDefaults records;
  ReadRecord(records.levelConfig, "level_config");
  ReadRecord(records.settingsOptions, "settings_options");
  ReadRecord(records.interstitialOptions, "interstitial_options");
  ReadRecord(records.popupOptions, "popup_options");
  ReadRecord(records.carAccidentConfig, "car_accident_config");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = [] {
    fuzz::SilenceLog();
    return fuzz::ScratchFolder("remote-config") / "remote.json";
  }();
  fuzz::WriteFile(file, fuzz::Text(data, size));
  fuzz::Refusable([] { ReadEverything(file); });
  return 0;
}
