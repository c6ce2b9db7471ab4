/*
 * Keeps an animator's parameter values, found by name hash, and tests transition conditions
 * against them. Reset fills the list from the authored parameters; after that Access serves typed
 * reads and writes, and Holds checks that a condition's mode suits the parameter's type before
 * comparing. Problems go through WarnOnce, which logs each key once until the next Reset.
 */
#include "platform/anim/AnimatorParameters.h"

#include <algorithm>

#include "platform/anim/AnimatorHash.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
  for (const EnumEntry& entry : EnumNames<AnimatorParameterType>::Get()) {
    if (entry.value == static_cast<long long>(type)) return entry.name;
  }
  return "?";
}

// A caller that passed only a hash has no name to show, so the number is printed instead.
std::string Described(int hash, std::string_view name) {
  if (!name.empty()) return "\"" + std::string(name) + "\"";
  return "with hash " + std::to_string(hash);
}

bool IsNumeric(AnimatorParameterType type) {
  return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
}

bool IsSwitch(AnimatorParameterType type) {
  return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// A bool can be tested both ways, a trigger only for being set, and every remaining mode needs a
// number.
bool ModeSuits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return IsSwitch(type);
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    default:
      return IsNumeric(type);
  }
}

bool Compare(AnimatorConditionMode mode, float value, float threshold) {
  switch (mode) {
    case AnimatorConditionMode::Greater:
      return value > threshold;
    case AnimatorConditionMode::Less:
      return value < threshold;
    // Equality is exact, with no tolerance: 0.999 does not equal a threshold of 1.
    case AnimatorConditionMode::Equals:
      return value == threshold;
    case AnimatorConditionMode::NotEqual:
      return value != threshold;
    default:
      return false;
  }
}

}  // namespace

void AnimatorParameters::Reset(std::span<const AnimatorParameter> authored, std::string owner) {
  owner_ = std::move(owner);
  values_.clear();
  warned_.clear();
  for (const AnimatorParameter& p : authored) {
    const int hash = AnimatorHash(p.name);
    // Duplicates are found by hash, the key Find compares, so no two entries in values_ share one.
    if (Find(hash) != nullptr) {
      WarnOnce("duplicate:" + p.name, "has two parameters named \"" + p.name + "\"; the first one is used");
      continue;
    }
    // The authored defaultBool counts for bools only; a trigger starts unset whatever it says.
    values_.push_back({hash, p.name, p.type, p.type == AnimatorParameterType::Bool && p.defaultBool,
                       p.defaultInt, p.defaultFloat});
  }
}

const AnimatorParameters::Value* AnimatorParameters::Find(int hash) const {
  const auto it =
      std::find_if(values_.begin(), values_.end(), [hash](const Value& v) { return v.hash == hash; });
  return it == values_.end() ? nullptr : &*it;
}

AnimatorParameters::Value* AnimatorParameters::Find(int hash) {
  return const_cast<Value*>(std::as_const(*this).Find(hash));
}

AnimatorParameters::Value* AnimatorParameters::Access(int hash, std::string_view name,
                                                      std::initializer_list<AnimatorParameterType> accepted) {
  Value* value = Find(hash);
  if (value == nullptr) {
    WarnOnce("missing:" + std::to_string(hash), "has no parameter " + Described(hash, name));
    return nullptr;
  }
  if (std::find(accepted.begin(), accepted.end(), value->type) != accepted.end()) return value;
  // The first accepted type stands for the request in the message, so GetBool is reported as
  // asking for a Bool although it takes triggers too. The type is also part of the key, so one
  // parameter misused as two types warns twice.
  const std::string asked(TypeName(*accepted.begin()));
  WarnOnce("type:" + std::to_string(hash) + ":" + asked, "parameter \"" + value->name + "\" is of type " +
                                                             std::string(TypeName(value->type)) + ", not " +
                                                             asked);
  return nullptr;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition, int hash) {
  const Value* value = Find(hash);
  if (value == nullptr) {
    // Access uses the same key, so an unknown hash is logged once, whichever of the two meets it
    // first.
    WarnOnce("missing:" + std::to_string(hash), "has no parameter \"" + condition.parameter + "\"");
    return false;
  }
  if (!ModeSuits(condition.mode, value->type)) {
    WarnOnce("mode:" + value->name, "cannot test the " + std::string(TypeName(value->type)) +
                                        " parameter \"" + value->name +
                                        "\" that way; the transition never fires");
    return false;
  }
  switch (value->type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      // ModeSuits has let only If and IfNot through for these types, so anything other than If
      // means IfNot.
      return condition.mode == AnimatorConditionMode::If ? value->boolValue : !value->boolValue;
    case AnimatorParameterType::Int:
      // Ints are compared as floats, which is exact up to 16777216; beyond that, neighbouring
      // values can round to the same float.
      return Compare(condition.mode, static_cast<float>(value->intValue), condition.threshold);
    case AnimatorParameterType::Float:
      return Compare(condition.mode, value->floatValue, condition.threshold);
  }
  return false;
}

void AnimatorParameters::WarnOnce(std::string key, std::string_view message) {
  // The insert reports false for a key already seen. Prefixes such as "missing:" and "mode:" keep
  // different problems apart, so each gets its own line.
  if (!warned_.insert(std::move(key)).second) return;
  Debug::LogWarning("Animator \"" + owner_ + "\" " + std::string(message));
}

}  // namespace gw
