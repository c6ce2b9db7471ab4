#include "platform/data/ComponentRegistry.h"

#include "platform/data/NameTable.h"

namespace gw {
namespace {
NameTable<ComponentType>& Aliases() {
  static NameTable<ComponentType> aliases;
  return aliases;
}
}  // namespace

void AddComponentAlias(std::string_view alias, const ComponentType& type) {
  // An alias must not hide another type's full name, or a file naming that type would get this one.
  const ComponentType* byFullName = ComponentType::Find(alias);
  if (byFullName && byFullName != &type) {
    throw std::logic_error("the alias '" + std::string(alias) + "' is the full name of " + byFullName->name);
  }
  Aliases().Add(alias, type);
}

const ComponentType* FindComponentType(std::string_view name) {
  if (const ComponentType* aliased = Aliases().Find(name)) return aliased;
  return ComponentType::Find(name);
}

}  // namespace gw
