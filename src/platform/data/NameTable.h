// A table of the names data files use for registered types: a type's full C++ name plus the short aliases
// game code adds at start-up. Entries live for the whole run; the table only points at them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gw {

template <typename Entry>
class NameTable {
 public:
  // Naming a different entry with a name already taken is a set-up error, not a silent replacement.
  void Add(std::string_view name, const Entry& entry) {
    const auto [it, inserted] = names_.try_emplace(std::string(name), &entry);
    if (!inserted && it->second != &entry) {
      throw std::logic_error("the type name '" + std::string(name) + "' is already taken by " +
                             it->second->name);
    }
  }
  const Entry* Find(std::string_view name) const {
    const auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, const Entry*, std::less<>> names_;
};

}  // namespace gw
