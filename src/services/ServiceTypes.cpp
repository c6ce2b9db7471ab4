/*
 * Registers three components and one data asset; SaveManager and Tracker get explicit names
 * without their namespaces, the other two pass no name.
 */
#include "services/ServiceTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "services/remote/RemoteConfigData.h"
#include "services/save/SaveManager.h"
#include "services/tracking/Tracker.h"

namespace services {

void RegisterServiceTypes() {
  gw::RegisterComponent<Tessaly::SaveManager::SaveManager>("SaveManager");
  gw::RegisterComponent<RemoteConfigData>();
  gw::RegisterComponent<Tracking::Tracker>("Tracker");
  gw::RegisterDataAsset<RemoteConfigDefaults>();
}

}  // namespace services
