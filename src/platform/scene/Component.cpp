/*
 * Forwards name and tag queries to the owning game object, so gameObject_ must be set before they
 * are called.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace gw {

Component::~Component() = default;

const std::string& Component::name() const {
  return gameObject_->name();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

}  // namespace gw
