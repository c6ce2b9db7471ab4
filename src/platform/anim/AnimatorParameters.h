// The live values of an animator's parameters, looked up by name hash. The authored list gives each
// parameter its type and starting value; a name or hash the list does not have, or a parameter read or
// written as another type, logs one warning (once per parameter and kind of access) and changes
// nothing, so a misspelt name in game code shows up in the log instead of crashing the frame.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorTypes.h"

namespace gw {

class AnimatorParameters {
 public:
  struct Value {
    int hash = 0;
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool boolValue = false;  // bools and triggers (a set trigger is true)
    int intValue = 0;
    float floatValue = 0.f;
  };

  // `owner` names the animator in warnings. Two parameters of the same name: the first one counts.
  void Reset(std::span<const AnimatorParameter> authored, std::string owner);

  // The parameter of `hash` when it has one of the accepted types; otherwise null after the warning.
  // `name` is what the caller asked for (empty when it gave a hash), for the warning.
  Value* Access(int hash, std::string_view name, std::initializer_list<AnimatorParameterType> accepted);
  // The parameter of `hash`, or null; no warning.
  const Value* Find(int hash) const;
  Value* Find(int hash);

  // Whether the condition holds now; a condition on a missing parameter, or whose mode does not suit
  // the parameter's type, never holds (and warns once).
  bool Holds(const AnimatorCondition& condition, int hash);

  const std::vector<Value>& values() const { return values_; }
  const std::string& owner() const { return owner_; }
  // Logs `message` (prefixed with the owner) unless `key` was already warned about.
  void WarnOnce(std::string key, std::string_view message);

 private:
  std::vector<Value> values_;
  std::string owner_;
  std::set<std::string> warned_;
};

}  // namespace gw
