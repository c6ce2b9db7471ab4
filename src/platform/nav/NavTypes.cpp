/*
 * Binds two component classes to the names data files use, so changing a string breaks those
 * files.
 */
#include "platform/nav/NavTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/nav/PathFollower.h"

namespace gw {

void RegisterNavTypes() {
  RegisterComponent<NavGraphHolder>("NavGraphHolder");
  RegisterComponent<PathFollower>("PathFollower");
}

}  // namespace gw
