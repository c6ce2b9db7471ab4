// Base of a scene service with one instance: `T::I()` returns the one T, finding an active T in the
// loaded scenes or creating an object for it the first time it is asked for (see SingletonBase.h).
// Nothing registers itself on creation and duplicates are not detected: an instance placed in a scene
// becomes the cached one only when `I()` is first read, and stays so until its object is destroyed.
#pragma once

#include "core/singleton/SingletonBase.h"

namespace Tessaly::Core {

template <typename T>
class Singleton : public detail::SingletonBase<T, false> {
 protected:
  Singleton() = default;
};

}  // namespace Tessaly::Core
