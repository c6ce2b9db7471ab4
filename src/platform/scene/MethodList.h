// Methods a behaviour type offers by name, for delayed calls (Invoke("ResetLight", 1.0f)) and authored
// event calls. Declared once per type in a static `Methods(MethodList<T>&)` function, like fields. A method
// takes no argument or one int, float, bool or string; the declaration records which, so a caller holding
// a value of another type (an event call written in a data file) can refuse it by name instead of guessing.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Fields.h"

namespace gw {

class Component;

enum class ArgumentType { None = 0, Int = 1, Float = 2, Bool = 3, String = 4 };

template <>
struct EnumNames<ArgumentType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "None"}, {1, "Int"}, {2, "Float"}, {3, "Bool"}, {4, "String"}};
    return kNames;
  }
};

// "None", "Int", ...: for warnings.
std::string_view ArgumentTypeName(ArgumentType type);

// One value handed to a method; only the member of `type` is meaningful.
struct MethodArgument {
  static MethodArgument Int(int value) {
    return Make(ArgumentType::Int, [&](MethodArgument& a) { a.intValue = value; });
  }
  static MethodArgument Float(float value) {
    return Make(ArgumentType::Float, [&](MethodArgument& a) { a.floatValue = value; });
  }
  static MethodArgument Bool(bool value) {
    return Make(ArgumentType::Bool, [&](MethodArgument& a) { a.boolValue = value; });
  }
  static MethodArgument String(std::string value) {
    return Make(ArgumentType::String, [&](MethodArgument& a) { a.stringValue = std::move(value); });
  }

  ArgumentType type = ArgumentType::None;
  int intValue = 0;
  float floatValue = 0.f;
  bool boolValue = false;
  std::string stringValue;

  static void Fields(FieldList<MethodArgument>& f) {
    f.field("type", &MethodArgument::type);
    f.field("int", &MethodArgument::intValue);
    f.field("float", &MethodArgument::floatValue);
    f.field("bool", &MethodArgument::boolValue);
    f.field("string", &MethodArgument::stringValue);
  }

 private:
  template <typename Fill>
  static MethodArgument Make(ArgumentType type, Fill fill) {
    MethodArgument argument;
    argument.type = type;
    fill(argument);
    return argument;
  }
};

struct NamedMethod {
  std::string name;
  ArgumentType parameter = ArgumentType::None;
  // Expects an argument of `parameter`'s type (callers check); a no-argument method ignores it.
  std::function<void(Component&, const MethodArgument&)> invoke;

  void call(Component& c) const { invoke(c, MethodArgument{}); }
  void call(Component& c, const MethodArgument& argument) const { invoke(c, argument); }
};

template <typename T>
class MethodList {
 public:
  MethodList& method(std::string_view name, void (T::*member)()) {
    return add(name, ArgumentType::None, [member](T& t, const MethodArgument&) { (t.*member)(); });
  }
  MethodList& method(std::string_view name, void (T::*member)(int)) {
    return add(name, ArgumentType::Int, [member](T& t, const MethodArgument& a) { (t.*member)(a.intValue); });
  }
  MethodList& method(std::string_view name, void (T::*member)(float)) {
    return add(name, ArgumentType::Float,
               [member](T& t, const MethodArgument& a) { (t.*member)(a.floatValue); });
  }
  MethodList& method(std::string_view name, void (T::*member)(bool)) {
    return add(name, ArgumentType::Bool,
               [member](T& t, const MethodArgument& a) { (t.*member)(a.boolValue); });
  }
  MethodList& method(std::string_view name, void (T::*member)(const std::string&)) {
    return add(name, ArgumentType::String,
               [member](T& t, const MethodArgument& a) { (t.*member)(a.stringValue); });
  }
  template <typename Base>
  requires std::is_base_of_v<Base, T> MethodList& base() {
    MethodList<Base> baseList;
    Base::Methods(baseList);
    for (auto& m : baseList.methods()) methods_.push_back(m);
    return *this;
  }
  const std::vector<NamedMethod>& methods() const { return methods_; }

 private:
  template <typename F>
  MethodList& add(std::string_view name, ArgumentType parameter, F body) {
    methods_.push_back({std::string(name), parameter,
                        [body](Component& c, const MethodArgument& a) { body(static_cast<T&>(c), a); }});
    return *this;
  }

  std::vector<NamedMethod> methods_;
};

template <typename T>
concept HasMethods = requires(MethodList<T>& list) {
  T::Methods(list);
};

}  // namespace gw
