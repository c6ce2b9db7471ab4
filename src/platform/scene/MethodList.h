// Methods a behaviour type offers by name, for delayed calls (Invoke("ResetLight", 1.0f)). Declared once per
// type in a static `Methods(MethodList<T>&)` function, like fields.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gw {

class Component;

struct NamedMethod {
  std::string name;
  std::function<void(Component&)> call;
};

template <typename T>
class MethodList {
 public:
  MethodList& method(std::string_view name, void (T::*member)()) {
    methods_.push_back({std::string(name), [member](Component& c) { (static_cast<T&>(c).*member)(); }});
    return *this;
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
  std::vector<NamedMethod> methods_;
};

template <typename T>
concept HasMethods = requires(MethodList<T>& list) {
  T::Methods(list);
};

}  // namespace gw
