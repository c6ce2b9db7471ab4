// Base of a scene service with one instance that lives for the whole run: like Singleton<T>, and whenever
// `I()` has to look the instance up (found in a scene or freshly created) it marks the instance's object
// to survive scene loads.
#pragma once

#include "core/singleton/SingletonBase.h"

namespace Tessaly::Core {

template <typename T>
class PersistentSingleton : public detail::SingletonBase<T, true> {
 protected:
  PersistentSingleton() = default;
};

}  // namespace Tessaly::Core
