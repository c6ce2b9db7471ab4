// A template kept loaded: its prototype, an inactive object tree the World keeps out of the scenes (copies
// are made with World::Instantiate), and where the template's local ids point inside it. The same path
// leads to the same part of every copy, which is how a placement overrides a part ("body") or a scene
// refers into a placed template ("car1/body").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace gw {

struct TemplatePart {
  std::string id;
  std::vector<int> childPath;  // sibling indices from the root
  int componentIndex = -1;     // -1: the object itself
};

struct LoadedTemplate {
  Ref<GameObject> root;
  std::vector<TemplatePart> parts;

  // The part `id` of `copy` (the prototype itself or a copy of it), or null.
  Object* PartOf(const GameObject& copy, std::string_view id) const;
};

// Where `target` (an object of the tree or one of its components) sits below `root`.
TemplatePart LocatePart(std::string id, const GameObject& root, const Object& target);

}  // namespace gw
