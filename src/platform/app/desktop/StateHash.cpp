/*
 * Walks the whole world and folds it into one running 64-bit FNV-1a value. Of() makes a single
 * Fnv1a and hands it by reference down through scenes, root objects and their children, while a
 * FieldHasher feeds the declared component fields into the same value. Since the value runs on
 * from byte to byte, order counts: the same objects in another sibling or component order give
 * another fingerprint.
 */
#include "platform/app/desktop/StateHash.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace gw {
namespace {

class Fnv1a {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
  }
  // Takes the value's bytes as they lie in memory, so fingerprints compare only between machines
  // of the same byte order.
  void Integer(long long value) { Bytes(&value, sizeof value); }
  void Text(std::string_view text) {
    // The length goes in first to mark where a text ends: "ab" then "c" would otherwise feed the
    // same bytes as "a" then "bc".
    Integer(static_cast<long long>(text.size()));
    Bytes(text.data(), text.size());
  }
  // Rounded to the hash step; -0 and +0, and every NaN, hash alike.
  void Real(double value) {
    // NaN and infinity have to leave before llround, whose result for them is unspecified.
    if (std::isnan(value)) return Integer(0x7ff8000000000000ll);
    if (std::isinf(value)) return Integer(value > 0 ? 1 : -1);
    // With a step of 1e-4, 0.12344 becomes 1234 and 0.12341 does too, while 0.12346 becomes 1235.
    Integer(std::llround(value / StateHash::kRealStep));
  }
  void Reals(std::initializer_list<float> values) {
    for (const float value : values) Real(value);
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Hashes the values of declared fields, names included, so a value moving to another field shows.
class FieldHasher final : public FieldVisitor {
 public:
  explicit FieldHasher(Fnv1a& hash) : hash_(hash) {}

  void Visit(const FieldInfo& info, bool& value) override { Named(info).Integer(value ? 1 : 0); }
  void Visit(const FieldInfo& info, int& value) override { Named(info).Integer(value); }
  void Visit(const FieldInfo& info, float& value) override { Named(info).Real(value); }
  void Visit(const FieldInfo& info, double& value) override { Named(info).Real(value); }
  void Visit(const FieldInfo& info, std::string& value) override { Named(info).Text(value); }
  void Visit(const FieldInfo& info, Vector2& v) override { Named(info).Reals({v.x, v.y}); }
  void Visit(const FieldInfo& info, Vector3& v) override { Named(info).Reals({v.x, v.y, v.z}); }
  void Visit(const FieldInfo& info, Vector4& v) override { Named(info).Reals({v.x, v.y, v.z, v.w}); }
  void Visit(const FieldInfo& info, Quaternion& q) override { Named(info).Reals({q.x, q.y, q.z, q.w}); }
  void Visit(const FieldInfo& info, Color& c) override { Named(info).Reals({c.r, c.g, c.b, c.a}); }
  void VisitEnum(const FieldInfo& info, EnumAccess& value) override { Named(info).Integer(value.get()); }
  void VisitList(const FieldInfo& info, ListAccess& list) override {
    // The size separates this list's elements from whatever follows, so an element moving to a
    // neighbouring list shows.
    Named(info).Integer(static_cast<long long>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) list.VisitElement(i, FieldInfo{"item"}, *this);
  }
  void VisitRecord(const FieldInfo& info, RecordAccess& record) override {
    Named(info);
    record.VisitFields(*this);
  }

 private:
  Fnv1a& Named(const FieldInfo& info) {
    hash_.Text(info.name);
    return hash_;
  }
  Fnv1a& hash_;
};

// Goes depth first: the object, its components, then its children in order. Inactive objects are
// walked too, their flag being just another hashed value. The scale is the local one; a parent's
// scale enters with the parent.
void HashObject(const GameObject& go, Fnv1a& hash) {
  hash.Text(go.name());
  hash.Integer(go.activeSelf() ? 1 : 0);
  const Transform& transform = go.transform();
  const Vector3 position = transform.position();
  const Quaternion rotation = transform.rotation();
  const Vector3 scale = transform.localScale();
  hash.Reals({position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, scale.x,
              scale.y, scale.z});
  FieldHasher fields(hash);
  for (const auto& component : go.components()) {
    hash.Text(component->type().name);
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
      hash.Integer(behaviour->enabled() ? 1 : 0);
    // A type without a field visitor still counts through its name and, for a behaviour, its
    // enabled flag.
    if (component->type().visitFields) component->type().visitFields(*component, fields);
  }
  for (int i = 0; i < transform.childCount(); ++i) HashObject(transform.GetChild(i).gameObject(), hash);
}

void HashScene(const Scene& scene, Fnv1a& hash) {
  hash.Text(scene.name());
  for (const Transform* root : scene.roots()) HashObject(root->gameObject(), hash);
}

}  // namespace

uint64_t StateHash::Of(World& world) {
  Fnv1a hash;
  for (int i = 0; i < world.sceneCount(); ++i) HashScene(world.GetSceneAt(i), hash);
  if (const Scene* persistent = world.persistentScene()) HashScene(*persistent, hash);
  return hash.value();
}

std::string StateHash::Text(uint64_t hash) {
  // Sixteen digits and the terminator. Short values are padded with zeros, so 0xab ends in "ab"
  // after fourteen zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace gw
