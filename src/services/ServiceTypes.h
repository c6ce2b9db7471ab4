// Registers the component and data-asset types of the persistence, remote-configuration and tracking
// services, so that scene and data files can name them.
#pragma once

namespace services {
void RegisterServiceTypes();
}  // namespace services
