/*
 * Interns sprite names: a handle points at the single kept string for its text, so two handles
 * compare by address alone.
 */
#include "platform/render/SpriteName.h"

#include <functional>
#include <ostream>
#include <unordered_set>

namespace gw {
namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Node-based, so a kept name never moves while the set grows.
std::unordered_set<std::string, NameHash, std::equal_to<>>& KeptNames() {
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  return names;
}

}  // namespace

SpriteName::SpriteName(std::string_view name) {
  // Leaves the pointer null, so the empty name has one form too and empty handles compare equal.
  if (name.empty()) return;
  auto& kept = KeptNames();
  auto it = kept.find(name);
  if (it == kept.end()) it = kept.emplace(name).first;
  name_ = &*it;
}

const std::string& SpriteName::str() const {
  // Static, so the returned reference stays valid for a handle without a name.
  static const std::string kNone;
  return name_ ? *name_ : kNone;
}

std::ostream& operator<<(std::ostream& out, const SpriteName& name) {
  return out << '"' << name.view() << '"';
}

}  // namespace gw
