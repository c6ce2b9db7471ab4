/*
 * Switches every live entry of a list on or off; the overloads differ only in taking raw pointers
 * or handles, and both test an entry before using it.
 */
#include "core/extensions/ListExt.h"

#include "platform/scene/GameObject.h"

namespace TessalyExtensionMethods {

void ListExt::SetActiveAll(const std::vector<gw::GameObject*>& list, bool setActiveStatus) {
  for (gw::GameObject* object : list) {
    if (object) object->SetActive(setActiveStatus);
  }
}

void ListExt::SetActiveAll(const std::vector<gw::Ref<gw::GameObject>>& list, bool setActiveStatus) {
  for (const auto& object : list) {
    if (object) object->SetActive(setActiveStatus);
  }
}

}  // namespace TessalyExtensionMethods
