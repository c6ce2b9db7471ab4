// Weak handles to scene objects and components. A Ref reads as empty once its object is destroyed, which
// is how the game tests "is that car still there". Refs are what components store; raw pointers returned
// by lookups are for immediate use only.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Object.h"

namespace gw {

// Type-erased part of a handle; the field machinery remaps these when a tree of objects is copied.
class RefBase {
 public:
  RefBase() = default;

  Object* object() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return object() != nullptr; }
  void reset() {
    object_ = nullptr;
    life_.reset();
  }

  // Points this handle at `target`; false (and unchanged) when `target` is not of the handle's type.
  virtual bool Assign(Object* target) = 0;
  // The type the handle points at (what injection looks a binding up by).
  virtual const std::type_info& targetType() const = 0;

 protected:
  void Retarget(Object* target) {
    object_ = target;
    life_ = target ? std::weak_ptr<void>(target->life_) : std::weak_ptr<void>{};
  }
  ~RefBase() = default;
  RefBase(const RefBase&) = default;
  RefBase& operator=(const RefBase&) = default;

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

  T* get() const {
    Object* o = object();
    return o ? typed_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  const std::type_info& targetType() const override { return typeid(T); }

  bool Assign(Object* target) override {
    if (!target) {
      Set(nullptr);
      return true;
    }
    T* typed = dynamic_cast<T*>(target);
    if (!typed) return false;
    Set(typed);
    return true;
  }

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

}  // namespace gw
