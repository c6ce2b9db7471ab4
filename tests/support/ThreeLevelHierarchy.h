// Three objects in one line of descent, parent - child - grandchild, named so and all at the origin: the
// smallest hierarchy in which what passes down it (activation, destruction, component look-ups) has to go
// through a middle level.
#pragma once

#include "platform/scene/GameObject.h"
#include "support/ObjectBuilders.h"

namespace gw::testing {

struct ThreeLevelHierarchy {
  GameObject& parent;
  GameObject& child;
  GameObject& grandchild;
};

inline ThreeLevelHierarchy CreateThreeLevelHierarchy() {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = Child("child", parent.transform());
  return {parent, child, Child("grandchild", child.transform())};
}

}  // namespace gw::testing
