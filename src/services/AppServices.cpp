/*
 * Wires one save store into the save manager and the preferences backend, loads remote values and
 * points analytics at the data folder; the destructor undoes this in reverse.
 */
#include "services/AppServices.h"

#include <stdexcept>

#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/SaveStorePrefsBackend.h"
#include "platform/remote/RemoteConfigService.h"
#include "platform/save/SaveLocation.h"
#include "services/save/SaveManager.h"

namespace services {

AppServices::AppServices(const AppServicesOptions& options)
    : dataFolder_(gw::SaveLocation::Prepare(options.dataDir)),
      lock_(dataFolder_),
      store_(std::make_unique<gw::SaveStore>(dataFolder_)) {
  // Comes before the global hooks below: if this throws, the destructor never runs, so nothing may
  // point at store_ yet.
  if (options.remoteConfig) {
    if (auto problem = gw::RemoteConfigService::LoadFile(*options.remoteConfig))
      throw std::runtime_error(*problem);
  }
  Tessaly::SaveManager::SaveManager::UseStore(store_.get());
  gw::PlayerPrefs::SetBackend(std::make_unique<gw::SaveStorePrefsBackend>(*store_));
  gw::AnalyticsService::SetOutput(dataFolder_ / gw::AnalyticsService::kFileName);
}

// Detaches both users of the store first, since store_ itself is destroyed only after this body.
AppServices::~AppServices() {
  gw::AnalyticsService::SetOutput(std::nullopt);
  gw::PlayerPrefs::SetBackend(nullptr);
  Tessaly::SaveManager::SaveManager::UseStore(nullptr);
  gw::RemoteConfigService::Clear();
}

}  // namespace services
