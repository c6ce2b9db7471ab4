/*
 * Describes a place in an object tree as sibling indices plus a component index, and finds the
 * same place in another tree of that shape. LocatePart builds the description by climbing from the
 * target to the root; PartOf follows it downwards.
 */
#include "platform/data/LoadedTemplate.h"

#include <algorithm>

namespace gw {

Object* LoadedTemplate::PartOf(const GameObject& copy, std::string_view id) const {
  const auto part =
      std::find_if(parts.begin(), parts.end(), [&](const TemplatePart& p) { return p.id == id; });
  if (part == parts.end()) return nullptr;
  const Transform* t = &copy.transform();
  for (int index : part->childPath) {
    // A tree with fewer children than the path expects gives null instead of an invalid child
    // access.
    if (index >= t->childCount()) return nullptr;
    t = &t->GetChild(index);
  }
  GameObject& object = t->gameObject();
  if (part->componentIndex < 0) return &object;
  const auto& components = object.components();
  const auto index = static_cast<size_t>(part->componentIndex);
  return index < components.size() ? components[index].get() : nullptr;
}

TemplatePart LocatePart(std::string id, const GameObject& root, const Object& target) {
  TemplatePart part{std::move(id), {}, -1};
  const GameObject* object = dynamic_cast<const GameObject*>(&target);
  if (!object) {
    // The reference cast throws std::bad_cast when the target is neither a GameObject nor a
    // Component.
    const auto& component = dynamic_cast<const Component&>(target);
    object = &component.gameObject();
    const auto& list = object->components();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    part.componentIndex = static_cast<int>(it - list.begin());
  }
  // The target must lie in root's tree, because only root's transform ends the climb. For root
  // itself the path stays empty.
  for (const Transform* t = &object->transform(); t != &root.transform(); t = t->parent()) {
    part.childPath.push_back(t->GetSiblingIndex());
  }
  // Indices were gathered deepest first: child 0 of root's child 2 gives {0, 2}, while PartOf
  // needs {2, 0}.
  std::reverse(part.childPath.begin(), part.childPath.end());
  return part;
}

}  // namespace gw
