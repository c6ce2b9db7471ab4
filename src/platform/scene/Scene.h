// A loaded scene: a name, a build index and its root objects in order. The World owns scenes; a scene
// load replaces every loaded scene but the one that keeps objects alive across loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;

  void AddRoot(Transform& root) { roots_.push_back(&root); }
  void RemoveRoot(Transform& root);

  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<Transform*> roots_;
};

// An entry of the scene list: the scene's name and how to fill it when it is loaded. Its position in the
// list is its build index.
struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> populate;
};

}  // namespace gw
