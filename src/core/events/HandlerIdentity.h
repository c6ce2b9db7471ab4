// What makes two notification handlers "the same handler": the owner object plus the member function, a
// free function, or a fresh token given to a callable that has neither. Removing a handler from a slot
// removes the last handler with an equal identity, so a behaviour that subscribes a method in OnEnable
// can take exactly that subscription back in OnDisable.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace gw {

class HandlerIdentity {
 public:
  // Owner plus member function. Polymorphic owners are keyed by their most derived object, so the same
  // owner seen through different bases is one owner.
  template <typename Owner, typename Method>
  requires std::is_member_function_pointer_v<Method>
  static HandlerIdentity Of(const Owner& owner, Method method) {
    return HandlerIdentity(OwnerKey(owner), typeid(Method), Bytes(method));
  }
  template <typename Function>
  requires std::is_function_v<Function>
  static HandlerIdentity Of(Function* function) {
    return HandlerIdentity(nullptr, typeid(Function*), Bytes(function));
  }
  // An identity no other call returns: for lambdas and other callables without an owner.
  static HandlerIdentity Unique();

  friend bool operator==(const HandlerIdentity& a, const HandlerIdentity& b) {
    return a.owner_ == b.owner_ && a.kind_ == b.kind_ && a.bytes_ == b.bytes_;
  }

 private:
  // Member function pointers are at most two words on the ABIs we build for.
  using Storage = std::array<unsigned char, 2 * sizeof(void*)>;

  HandlerIdentity(const void* owner, std::type_index kind, Storage bytes)
      : owner_(owner), kind_(kind), bytes_(bytes) {}

  template <typename Owner>
  static const void* OwnerKey(const Owner& owner) {
    if constexpr (std::is_polymorphic_v<Owner>) {
      return dynamic_cast<const void*>(std::addressof(owner));
    } else {
      return std::addressof(owner);
    }
  }
  template <typename Value>
  static Storage Bytes(const Value& value) {
    static_assert(sizeof(Value) <= sizeof(Storage), "handler identity does not fit");
    Storage bytes{};
    std::memcpy(bytes.data(), &value, sizeof(Value));
    return bytes;
  }

  const void* owner_;
  std::type_index kind_;
  Storage bytes_;
};

}  // namespace gw
