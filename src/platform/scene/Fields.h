// Field declarations: every component and plain record type declares its fields once, in a static
// `Fields(FieldList<T>&)` function (name, member, whether it is injected). The same declaration drives
// copying on Instantiate (with references remapped into the copy), injection, data files and saved records,
// through visitors that each handle the field types they care about.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Ref.h"

namespace gw {

struct FieldInfo {
  std::string name;
  bool injected = false;
};

class FieldVisitor;

// A list field seen without its element type.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t size() const = 0;
  virtual void resize(size_t count) = 0;
  virtual void VisitElement(size_t index, const FieldInfo& info, FieldVisitor& visitor) = 0;
};

// A nested plain record (a struct with its own Fields declaration) seen without its type.
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual void VisitFields(FieldVisitor& visitor) = 0;
};

struct EnumEntry {
  long long value;
  std::string_view name;
};

// Names of an enum's values, for data files and saved records. Specialise with a static
// `std::span<const EnumEntry> Get()`; enums without names are read and written as integers.
template <typename E>
struct EnumNames {
  static std::span<const EnumEntry> Get() { return {}; }
};

// An enum field: its underlying integer and, when declared, the names of its values.
class EnumAccess {
 public:
  virtual ~EnumAccess() = default;
  virtual long long get() const = 0;
  virtual void set(long long value) = 0;
  virtual std::span<const EnumEntry> names() const = 0;
};

// Receives fields by type; every overload defaults to ignoring the field.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const FieldInfo&, bool&) {}
  virtual void Visit(const FieldInfo&, int&) {}
  virtual void Visit(const FieldInfo&, float&) {}
  virtual void Visit(const FieldInfo&, double&) {}
  virtual void Visit(const FieldInfo&, std::string&) {}
  virtual void Visit(const FieldInfo&, Vector2&) {}
  virtual void Visit(const FieldInfo&, Vector3&) {}
  virtual void Visit(const FieldInfo&, Vector4&) {}
  virtual void Visit(const FieldInfo&, Quaternion&) {}
  virtual void Visit(const FieldInfo&, Color&) {}
  virtual void VisitEnum(const FieldInfo&, EnumAccess&) {}
  virtual void VisitRef(const FieldInfo&, RefAccess&) {}
  virtual void VisitList(const FieldInfo&, ListAccess&) {}
  virtual void VisitRecord(const FieldInfo&, RecordAccess&) {}
};

template <typename T>
class FieldList;

template <typename T>
concept HasFields = requires(FieldList<T>& list) {
  T::Fields(list);
};

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <typename T>
void VisitValue(FieldVisitor& visitor, const FieldInfo& info, T& value);

template <typename T>
class FieldList {
 public:
  struct Entry {
    FieldInfo info;
    std::function<void(T&, FieldVisitor&)> visit;
    std::function<void(T&, const T&)> copy;
  };

  template <typename M>
  FieldList& field(std::string_view name, M T::*member) {
    return add(name, member, false);
  }
  template <typename M>
  FieldList& inject(std::string_view name, M T::*member) {
    return add(name, member, true);
  }
  // Fields of a base class, declared once there.
  template <typename Base>
  requires(std::is_base_of_v<Base, T>&& HasFields<Base>) FieldList& base() {
    for (const auto& e : FieldList<Base>::Of().entries()) {
      entries_.push_back({e.info, [visit = e.visit](T& obj, FieldVisitor& v) { visit(obj, v); },
                          [copy = e.copy](T& dst, const T& src) { copy(dst, src); }});
    }
    return *this;
  }

  const std::vector<Entry>& entries() const { return entries_; }

  // The declaration of T, built once.
  static const FieldList& Of() {
    static const FieldList list = [] {
      FieldList l;
      if constexpr (HasFields<T>) T::Fields(l);
      return l;
    }();
    return list;
  }

  static void VisitAll(T& object, FieldVisitor& visitor) {
    for (const auto& e : Of().entries_) e.visit(object, visitor);
  }
  static void CopyAll(T& destination, const T& source) {
    for (const auto& e : Of().entries_) e.copy(destination, source);
  }

 private:
  template <typename M>
  FieldList& add(std::string_view name, M T::*member, bool injected) {
    const FieldInfo info{std::string(name), injected};
    entries_.push_back({info, [member, info](T& obj, FieldVisitor& v) { VisitValue(v, info, obj.*member); },
                        [member](T& dst, const T& src) { dst.*member = src.*member; }});
    return *this;
  }

  std::vector<Entry> entries_;
};

template <typename V>
class VectorListAccess final : public ListAccess {
 public:
  explicit VectorListAccess(V& list) : list_(list) {}
  size_t size() const override { return list_.size(); }
  void resize(size_t count) override { list_.resize(count); }
  void VisitElement(size_t index, const FieldInfo& info, FieldVisitor& visitor) override {
    if constexpr (std::is_same_v<V, std::vector<bool>>) {
      bool value = list_[index];
      VisitValue(visitor, info, value);
      list_[index] = value;
    } else {
      VisitValue(visitor, info, list_[index]);
    }
  }

 private:
  V& list_;
};

template <typename R>
class TypedRecordAccess final : public RecordAccess {
 public:
  explicit TypedRecordAccess(R& record) : record_(record) {}
  void VisitFields(FieldVisitor& visitor) override { FieldList<R>::VisitAll(record_, visitor); }

 private:
  R& record_;
};

template <typename E>
class TypedEnumAccess final : public EnumAccess {
 public:
  explicit TypedEnumAccess(E& value) : value_(value) {}
  long long get() const override { return static_cast<long long>(value_); }
  void set(long long value) override { value_ = static_cast<E>(value); }
  std::span<const EnumEntry> names() const override { return EnumNames<E>::Get(); }

 private:
  E& value_;
};

template <typename T>
void VisitValue(FieldVisitor& visitor, const FieldInfo& info, T& value) {
  if constexpr (IsRef<T>::value) {
    TypedRefAccess access(value);
    visitor.VisitRef(info, access);
  } else if constexpr (IsVector<T>::value) {
    VectorListAccess<T> access(value);
    visitor.VisitList(info, access);
  } else if constexpr (std::is_enum_v<T>) {
    TypedEnumAccess<T> access(value);
    visitor.VisitEnum(info, access);
  } else if constexpr (HasFields<T>) {
    TypedRecordAccess<T> access(value);
    visitor.VisitRecord(info, access);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    // Bit masks: visited as an int with the same bits, so -1 in a file means every bit.
    int bits = static_cast<int>(value);
    visitor.Visit(info, bits);
    value = static_cast<uint32_t>(bits);
  } else {
    visitor.Visit(info, value);
  }
}

}  // namespace gw
