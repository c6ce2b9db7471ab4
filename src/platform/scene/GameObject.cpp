/*
 * Looks up, builds and switches scene objects through the current World. Lookups visit the world's
 * objects and hand back raw pointers to active ones. Components enter through Attach, which binds
 * them before the world is told. SetActive changes the object's own flag, and PropagateActivation
 * carries the resulting state to the components and then down the children, on handle stacks
 * shared by nested calls.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace gw {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
  return World::Current().CreateObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // "Canvas/Panel" gives slash 6, root "Canvas" and remainder "Panel"; without a slash, npos makes
  // rootName the whole string.
  const size_t slash = nameOrPath.find('/');
  const std::string_view rootName = nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject& go) {
    // The callback cannot stop the visit, so once a match is held the remaining objects fall
    // through here and the first match wins.
    if (found || !go.activeInHierarchy()) return;
    if (slash == std::string_view::npos) {
      if (go.name() == nameOrPath) found = &go;
      return;
    }
    // Roots may share a name: one whose remaining path fails leaves found null, and the next root
    // is tried.
    if (go.transform().parent() || go.name() != rootName) return;
    Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy()) found = &t->gameObject();
  });
  return found;
}

std::string GameObject::ScenePath() const {
  std::string path = name();
  for (const Transform* t = transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return scene().name() + "/" + path;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject& go) {
    if (!found && go.activeInHierarchy() && go.CompareTag(tag)) found = &go;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> result;
  World::Current().ForEachObject([&](GameObject& go) {
    if (go.activeInHierarchy() && go.CompareTag(tag)) result.push_back(&go);
  });
  return result;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  std::unique_ptr<Component> component = type.create ? type.create() : nullptr;
  if (!component) return nullptr;
  return &Attach(std::move(component), type);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->gameObject_ = this;
  component->transform_ = transform_;
  component->type_ = &type;
  triggerCallbacks_ |= type.triggerCallbacks;
  // Taken before the move empties the pointer; the component itself stays put when the vector
  // grows.
  Component& attached = *component;
  components_.push_back(std::move(component));
  World::Current().OnComponentAttached(attached);
  return attached;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* parent = transform_->parent();
  // Setting true under an inactive parent gives false here, so only activeSelf_ changes and no
  // callback runs.
  const bool nowActive = value && (!parent || parent->gameObject().activeInHierarchy_);
  if (nowActive != activeInHierarchy_) PropagateActivation(nowActive);
}

namespace {
// One call's share of a reused stack: what it pushes above `base` is dropped when it returns or throws.
template <typename Stack>
struct StackShare {
  explicit StackShare(Stack& shared) : stack(shared), base(shared.size()) {}
  ~StackShare() { stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end()); }
  StackShare(const StackShare&) = delete;
  StackShare& operator=(const StackShare&) = delete;
  Stack& stack;
  // An index, not an iterator, because nested pushes may reallocate the stack.
  size_t base;
};
}  // namespace

void GameObject::PropagateActivation(bool active) {
  // Set before the callbacks, so they see the new state and the loop below can notice a nested
  // reversal.
  activeInHierarchy_ = active;
  // Callbacks may add or destroy components and children; walk what is there now, by handle. The handles
  // sit on the world's stacks (this call's share from `base` up), so activating allocates nothing once
  // they have grown; they are read by index because a nested call may grow them.
  World& world = World::Current();
  std::vector<Ref<Component>>& components = world.activationComponents_;
  const StackShare componentShare(components);
  const size_t componentBase = componentShare.base;
  for (const auto& c : components_) components.emplace_back(c.get());
  // Nested calls drop their shares before returning, so size() is back at this share's end at each
  // test.
  for (size_t i = componentBase; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (!component || activeInHierarchy_ != active) continue;
    // Inside an awake barrier, waking waits for the barrier's release like everything built under it.
    if (active && world.barrierDepth_ > 0) {
      // Only activation is queued; deactivation goes through at once, even under a barrier.
      world.deferredActivation_.push_back(components[i]);
      continue;
    }
    component->OnHierarchyActivation(active);
  }
  std::vector<Ref<GameObject>>& children = world.activationChildren_;
  const StackShare childShare(children);
  const size_t childBase = childShare.base;
  for (Transform* child : transform_->children()) children.emplace_back(&child->gameObject());
  for (size_t i = childBase; i < children.size(); ++i) {
    GameObject* child = children[i].get();
    // An earlier callback may have destroyed, switched off or reparented this child.
    if (!child || !child->activeSelf_ || child->transform_->parent() != transform_) continue;
    // Uses the current flag rather than `active`, which a callback may have overturned; children
    // already in that state are not told twice.
    if (child->activeInHierarchy_ != activeInHierarchy_) child->PropagateActivation(activeInHierarchy_);
  }
}

void GameObject::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (Transform* child : transform_->children()) child->gameObject().SetSceneRecursive(scene);
}

}  // namespace gw
