/*
 * Stores instance bindings by type and fills injected fields by running a visitor over each
 * component's declared fields. The visitor asks Resolve for the field's target type, which looks
 * in this container first and then up the chain of parents. Unfilled fields become problem lines,
 * gathered for the caller rather than thrown.
 */
#include "platform/di/DiContainer.h"

#include "platform/log/Debug.h"
#include "platform/scene/World.h"

namespace gw {

DiContainer::DiContainer(const DiContainer* parent) : parent_(parent) {}

void DiContainer::BindInstance(const std::type_info& type, Object& instance) {
  // try_emplace leaves an existing entry untouched, so the old instance can still be compared.
  // Binding the same object again is silent; a different one replaces it with a warning and keeps
  // the type's first position in order_.
  auto [it, added] = bindings_.try_emplace(std::type_index(type), Ref<Object>(instance));
  if (added) order_.emplace_back(type);
  if (added || it->second.get() == &instance) return;
  Debug::LogWarning("Binding for " + DemangledTypeName(type) + " replaced by another instance");
  it->second = Ref<Object>(instance);
}

Object* DiContainer::Resolve(const std::type_info& type) const {
  // A container answers for its own type without a binding, so a field asking for DiContainer gets
  // the one doing the injection, not its parent.
  if (type == typeid(DiContainer)) return const_cast<DiContainer*>(this);
  const auto it = bindings_.find(std::type_index(type));
  // An entry whose Ref is empty counts as unbound, and the search goes on to the parent.
  if (it != bindings_.end() && it->second) return it->second.get();
  return parent_ ? parent_->Resolve(type) : nullptr;
}

namespace {

// Visits declared fields and fills those marked as injected.
class Injector final : public FieldVisitor {
 public:
  Injector(const DiContainer& container, const Component& component, std::vector<std::string>& problems)
      : container_(container), component_(component), problems_(problems) {}

  void VisitRef(const FieldInfo& info, RefAccess& ref) override {
    if (!info.injected) return;
    Object* bound = container_.Resolve(ref.targetType());
    // An object that Assign refuses is reported with the same line as a missing binding.
    if (bound && ref.Assign(bound)) return;
    problems_.push_back(component_.type().name + "." + info.name + ": no binding for " +
                        DemangledTypeName(ref.targetType()) + " (on '" + component_.name() + "')");
  }
  // Going into records with the same visitor also fills injected fields nested inside them.
  void VisitRecord(const FieldInfo&, RecordAccess& record) override { record.VisitFields(*this); }

 private:
  const DiContainer& container_;
  const Component& component_;
  std::vector<std::string>& problems_;
};

void InjectInto(const DiContainer& container, GameObject& go, std::vector<std::string>& problems) {
  for (const auto& component : go.components()) {
    Injector injector(container, *component, problems);
    component->type().visitFields(*component, injector);
  }
  // Children are visited whether active or not, after the components of their parent.
  for (Transform* child : go.transform().children()) InjectInto(container, child->gameObject(), problems);
}

}  // namespace

std::vector<std::string> DiContainer::Inject(Component& component) const {
  std::vector<std::string> problems;
  Injector injector(*this, component, problems);
  component.type().visitFields(component, injector);
  return problems;
}

std::vector<std::string> DiContainer::InjectTree(GameObject& root) const {
  std::vector<std::string> problems;
  InjectInto(*this, root, problems);
  return problems;
}

GameObject& DiContainer::InstantiatePrefab(const GameObject& original, Transform* parent) const {
  World& world = World::Current();
  // The barrier must exist before Instantiate, or the copy could wake while its injected fields
  // are still empty. It is released once they are filled.
  World::AwakeBarrier barrier(world);
  GameObject& copy = world.Instantiate(original, parent);
  // Problems are only logged; the copy is still returned, with those fields unfilled.
  for (const auto& problem : InjectTree(copy)) Debug::LogError(problem);
  barrier.Release();
  return copy;
}

}  // namespace gw
