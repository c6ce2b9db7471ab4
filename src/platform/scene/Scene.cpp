/*
 * Copies a scene's root list out as game objects, in order, and removes a root by its address.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace gw {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> result;
  result.reserve(roots_.size());
  for (Transform* root : roots_) result.push_back(&root->gameObject());
  return result;
}

void Scene::RemoveRoot(Transform& root) {
  std::erase(roots_, &root);
}

}  // namespace gw
