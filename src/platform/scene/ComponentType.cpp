/*
 * Keeps the process-wide table of component types, filled by Register and searched by Find using
 * the full demangled name. A type is absent until something first asks for its description.
 */
#include "platform/scene/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace gw {
namespace {
std::map<std::string, const ComponentType*, std::less<>>& Registry() {
  // Built on first call, so registration during static initialisation works too.
  static std::map<std::string, const ComponentType*, std::less<>> registry;
  return registry;
}
}  // namespace

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so the buffer is released with free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

const ComponentType& ComponentType::Register(ComponentType type) {
  // Types live for the whole run; the registry only points at them.
  static std::vector<std::unique_ptr<ComponentType>> storage;
  // Each type has its own allocation, so references stay valid when the vector grows.
  storage.push_back(std::make_unique<ComponentType>(std::move(type)));
  const ComponentType& stored = *storage.back();
  Registry()[stored.name] = &stored;
  return stored;
}

const NamedMethod* ComponentType::FindMethod(std::string_view methodName) const {
  for (const auto& m : methods) {
    if (m.name == methodName) return &m;
  }
  return nullptr;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace gw
