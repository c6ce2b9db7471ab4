// Weak handles to scene objects and components. A Ref reads as empty once its object is destroyed, which
// is how the game tests "is that car still there". Refs are what components store; raw pointers returned
// by lookups are for immediate use only. A Ref<T> may be declared, copied, compared and read with T only
// forward-declared; pointing it at an object needs T complete, as do the field declarations that expose it
// to loading, copying and injection (they build a RefAccess from the complete type).
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Object.h"

namespace gw {

// Type-erased part of a handle: which object it points at and whether that object is still alive.
class RefBase {
 public:
  RefBase() = default;

  Object* object() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return object() != nullptr; }
  // Pointed at an object that has since been destroyed (an empty handle never pointed anywhere).
  bool expired() const { return object_ != nullptr && life_.expired(); }
  void reset() {
    object_ = nullptr;
    life_.reset();
  }

 protected:
  void Retarget(Object* target) {
    object_ = target;
    life_ = target ? std::weak_ptr<void>(target->life_) : std::weak_ptr<void>{};
  }

 private:
  Object* object_ = nullptr;
  std::weak_ptr<void> life_;
};

template <typename T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): lets `Ref<T> r = nullptr` read naturally
  Ref(T* target) { Set(target); }   // NOLINT(google-explicit-constructor)
  Ref(T& target) { Set(&target); }  // NOLINT(google-explicit-constructor)
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    Set(other.get());
  }

  T* get() const { return object() ? typed_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void Set(T* target) {
    typed_ = target;
    // A component reference is also an Object reference; keep the typed pointer for cheap reads.
    if constexpr (std::is_base_of_v<Object, T>) {
      Retarget(target);
    } else {
      Retarget(target ? dynamic_cast<Object*>(target) : nullptr);
    }
  }

  T* typed_ = nullptr;
};

// A handle seen with the operations of its target type: what loading, copying and injection work through.
class RefAccess {
 public:
  virtual ~RefAccess() = default;
  Object* object() const { return ref_.object(); }
  void reset() { ref_.reset(); }
  // Points the handle at `target`; false (and unchanged) when `target` is not of the handle's type.
  virtual bool Assign(Object* target) = 0;
  // The type the handle points at (what injection looks a binding up by).
  virtual const std::type_info& targetType() const = 0;

 protected:
  explicit RefAccess(RefBase& ref) : ref_(ref) {}

 private:
  RefBase& ref_;
};

template <typename T>
class TypedRefAccess final : public RefAccess {
 public:
  explicit TypedRefAccess(Ref<T>& ref) : RefAccess(ref), ref_(ref) {}

  bool Assign(Object* target) override {
    if (!target) {
      ref_ = nullptr;
      return true;
    }
    T* typed = dynamic_cast<T*>(target);
    if (!typed) return false;
    ref_ = typed;
    return true;
  }
  const std::type_info& targetType() const override { return typeid(T); }

 private:
  Ref<T>& ref_;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

}  // namespace gw
