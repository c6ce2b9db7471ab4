// An installer held as a data asset: when the context that lists it starts, the container asks it for its
// bindings.
#pragma once

#include "platform/data/DataAsset.h"
#include "platform/di/DiContainer.h"

namespace gw {

class DataAssetInstaller : public DataAsset {
 public:
  virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace gw
