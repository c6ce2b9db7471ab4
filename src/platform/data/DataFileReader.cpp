/*
 * Turns a parsed JSON document into live objects, components or asset fields, and stops with a
 * DataFileError at the first problem found. The Build methods walk the document recursively,
 * record ids in ids_ and queue pointers to raw "fields" values; ReadFields then works through
 * those queues and looks local references up in ids_. The Build call therefore has to finish
 * before ReadFields or PartsOf runs, and the document must stay unchanged while the queues point
 * into it. Data assets skip the building: AssetType checks the document and picks the type, then
 * ReadAssetFields fills the instance.
 */
#include "platform/data/DataFileReader.h"

#include <nlohmann/json.hpp>

#include "platform/data/AssetDatabase.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataFileError.h"
#include "platform/data/JsonFields.h"
#include "platform/data/LayerNames.h"
#include "platform/json/JsonText.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/World.h"

namespace gw {

using nlohmann::json;

namespace {
// These lists are closed sets: CheckKeys refuses a member that is not listed and prints the list
// in this order. A new member needs an entry here as well as the code that reads it.
constexpr std::string_view kSceneKeys[] = {"objects"};
constexpr std::string_view kTemplateKeys[] = {"root"};
constexpr std::string_view kAssetKeys[] = {"type", "fields"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr std::string_view kObjectKeys[] = {"name",   "id",        "tag",        "layer",
                                            "active", "transform", "components", "children"};
// Holds the object members plus "template" and "fields". Keep the shared ones in step with
// kObjectKeys, because BuildObject runs the same tag, pose, component and child steps on both
// kinds of entry.
constexpr std::string_view kPlacementKeys[] = {"template", "fields", "name",      "id",         "tag",
                                               "layer",    "active", "transform", "components", "children"};
constexpr const char* kReferenceForms =
    "expected a reference {\"ref\": id}, {\"template\": path}, {\"asset\": path} or null";

// The local pose as files write it; the rotation is read as Euler angles in degrees.
struct LocalPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  static void Fields(FieldList<LocalPose>& f) {
    f.field("position", &LocalPose::position)
        .field("rotation", &LocalPose::rotation)
        .field("scale", &LocalPose::scale);
  }
};

// Pointers this file makes are well formed, so re-parsing them to append a token is safe.
std::string Child(const std::string& pointer, std::string_view key) {
  // Appending through json_pointer escapes the key, which matters for override keys that contain a
  // slash: "car1/body" under "/objects/0/fields" becomes "/objects/0/fields/car1~1body".
  return (json::json_pointer(pointer) / std::string(key)).to_string();
}

// Digits need no escaping, so an index can be appended as plain text.
std::string Child(const std::string& pointer, size_t index) {
  return pointer + "/" + std::to_string(index);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// typeid on a reference to a polymorphic object yields its dynamic type, so messages name the
// concrete class and not Object.
std::string TypeOf(const Object& object) {
  return DemangledTypeName(typeid(object));
}

// Shared by strict records, poses, component fields and asset fields. The reader does not throw
// while visiting: it keeps its first error and ignores the fields after it, so one check at the
// end is enough. The unknown-field check has to follow `visit`, since it compares the JSON with
// the names that were asked for.
void ReadDeclared(const std::string& file, const json& value, const std::string& pointer,
                  JsonReadOptions options, const std::function<void(FieldVisitor&)>& visit) {
  JsonFieldReader reader(value, pointer, std::move(options));
  visit(reader);
  reader.CheckUnknownFields();
  if (reader.error()) throw DataFileError(file + ": " + *reader.error());
}

// Points `ref` at `target` or, for an object, at its first component that fits.
std::optional<std::string> Fit(Object& target, RefAccess& ref, const std::string& what) {
  // The target itself is tried first, so a reference that accepts the object binds to the object
  // and not to one of its components.
  if (ref.Assign(&target)) return std::nullopt;
  const std::string expected =
      "expected something that fits gw::Ref<" + DemangledTypeName(ref.targetType()) + ">, ";
  auto* object = dynamic_cast<GameObject*>(&target);
  if (!object) return expected + what + " is a " + TypeOf(target);
  // The first component that fits wins, in the order of components(). To reach a later one of the
  // same type, a file has to give that component its own id.
  for (const auto& component : object->components()) {
    if (ref.Assign(component.get())) return std::nullopt;
  }
  return expected + what + " is an object without a component of that type";
}
}  // namespace

// file_ has to stay declared before document_ in the class: members are initialised in declaration
// order, and the parse names the file through file_ after the parameter has been moved from.
DataFileReader::DataFileReader(AssetDatabase& assets, std::string file, std::string_view text)
    : assets_(assets),
      file_(std::move(file)),
      document_(std::make_unique<json>(ParseJsonText(file_, text))) {}

// Defaulted here because the header has just a forward declaration of json, and unique_ptr needs
// the complete type to delete it.
DataFileReader::~DataFileReader() = default;

// ---------------------------------------------------------------- documents

std::vector<GameObject*> DataFileReader::BuildScene() {
  const json& document = ExpectObject(*document_, "");
  CheckKeys(document, "", kSceneKeys);
  std::vector<GameObject*> roots;
  // A scene without "objects" is valid and gives an empty list.
  const json* objects = Array(document, "objects", "");
  if (!objects) return roots;
  // Scene objects have no parent, so null is what NoteBuilt must match to recognise a top-level
  // object.
  top_ = nullptr;
  for (size_t i = 0; i < objects->size(); ++i) {
    roots.push_back(&BuildObject((*objects)[i], Child("/objects", i), nullptr));
  }
  return roots;
}

GameObject& DataFileReader::BuildTemplate(Transform& holder) {
  const json& document = ExpectObject(*document_, "");
  CheckKeys(document, "", kTemplateKeys);
  const json* root = Member(document, "root");
  if (!root) Fail("", "expected a template {\"root\": <object>}, \"root\" is missing");
  // Set before building, so that NoteBuilt records the root under `holder` and not the objects
  // nested below it.
  top_ = &holder;
  return BuildObject(*root, "/root", &holder);
}

// Also validates the top level of an asset document, which ReadAssetFields does not repeat; call
// it first and pass its result on as `type`.
const DataAssetType& DataFileReader::AssetType() const {
  const json& document = ExpectObject(*document_, "");
  CheckKeys(document, "", kAssetKeys);
  const std::optional<std::string> name = String(document, "type", "");
  if (!name) Fail("", "expected a data asset {\"type\": \"Name\", \"fields\": {...}}, \"type\" is missing");
  const DataAssetType* type = DataAssetType::Find(*name);
  if (!type) Fail("/type", "expected a registered data asset type, got " + Quoted(*name));
  return *type;
}

void DataFileReader::ReadAssetFields(DataAsset& asset, const DataAssetType& type) {
  const json* fields = Member(*document_, "fields");
  // Without "fields" the asset keeps the values it already has.
  if (!fields) return;
  ReadObjectFields(*fields, "/fields", [&](FieldVisitor& v) { type.visitFields(asset, v); });
}

// Parses into a local document and passes no resolver, so a field holding a reference may be null
// but is refused with any other value.
void DataFileReader::ReadRecord(const std::string& file, std::string_view text,
                                const std::function<void(FieldVisitor&)>& visit) {
  const json document = ParseJsonText(file, text);
  ReadDeclared(file, document, "", {}, visit);
}

// ---------------------------------------------------------------- first pass: objects

GameObject& DataFileReader::BuildObject(const json& entry, const std::string& pointer, Transform* parent) {
  ExpectObject(entry, pointer);
  const bool placement = entry.contains("template");
  // Keys are checked before anything is created, so a misspelt member fails without leaving an
  // object behind for this entry. The explicit span gives both branches a common type, as the two
  // arrays differ in length.
  CheckKeys(entry, pointer, placement ? std::span<const std::string_view>(kPlacementKeys) : kObjectKeys);
  GameObject& go = placement ? PlaceTemplate(entry, pointer, parent) : CreatePlain(entry, pointer, parent);
  // From here a plain object and a placed copy are treated alike: the entry's own members are
  // applied on top of what already exists, which for a copy is what the template gave it.
  ApplyTagLayerAndPose(go, entry, pointer);
  BuildComponents(go, entry, pointer);
  BuildChildren(go, entry, pointer);
  return go;
}

GameObject& DataFileReader::CreatePlain(const json& entry, const std::string& pointer, Transform* parent) {
  GameObject& go = World::Current().CreateObject(String(entry, "name", pointer).value_or("GameObject"));
  // Recorded before the id is checked, so that DestroyBuilt can still reach the object if a bad or
  // duplicate id throws.
  NoteBuilt(go, parent);
  if (parent) go.transform().SetParent(parent, false);
  AddId(entry, pointer, go);
  // Deactivating is safe under the barrier; activating would wake the object early.
  if (!Bool(entry, "active", pointer).value_or(true)) go.SetActive(false);
  return go;
}

GameObject& DataFileReader::PlaceTemplate(const json& entry, const std::string& pointer, Transform* parent) {
  // BuildObject chose this path because "template" is present, so the optional holds a value here;
  // a value that is not a string has already thrown inside String.
  const std::string path = *String(entry, "template", pointer);
  LoadedTemplate source;
  try {
    source = assets_.Template(path);
  } catch (const DataFileError& e) {
    // Wraps the inner file's message, so the error names the place of use first and then the place
    // in the template.
    Fail(Child(pointer, "template"), e.what());
  }
  GameObject& prototype = *source.root;
  // Both members are read before the prototype is touched, so a value of the wrong type throws
  // while its active flag is still as authored.
  const std::optional<std::string> name = String(entry, "name", pointer);
  const bool active = Bool(entry, "active", pointer).value_or(prototype.activeSelf());

  // The prototype sits under an inactive holder, so its own flag wakes nothing; the copy takes it over and
  // wakes with the rest of the file.
  const bool authored = prototype.activeSelf();
  prototype.SetActive(active);
  GameObject& copy = World::Current().Instantiate(prototype, parent);
  // The prototype is shared by later placements, so its own flag is put back. For example, a
  // placement with "active": false of an active template gives an inactive copy, and the next
  // placement without that member is active again.
  prototype.SetActive(authored);
  NoteBuilt(copy, parent);
  // Without a "name" the copy takes the template root's name, whatever name Instantiate gave it.
  copy.SetName(name.value_or(prototype.name()));

  if (const std::optional<std::string> id = String(entry, "id", pointer)) {
    // Runs before the parts are registered, so the id is already known to be unique and free of
    // slashes when it becomes a prefix.
    AddId(entry, pointer, copy);
    for (const TemplatePart& part : source.parts) {
      if (Object* target = source.PartOf(copy, part.id)) {
        // A template part "body" in the placement "car1" is registered as "car1/body". The pointer
        // is that of the placement's "id", since the part has no place of its own in this file.
        RegisterId(*id + "/" + part.id, Child(pointer, "id"), *target);
      }
    }
  }
  if (const json* fields = Member(entry, "fields")) {
    const std::string fieldsPointer = Child(pointer, "fields");
    // The template handle is kept so that ReadFields can find the parts by id later; the
    // normalised path is used just in the error message of ApplyOverrides.
    pendingOverrides_.push_back({&copy, source, AssetDatabase::NormalizePath(path),
                                 &ExpectObject(*fields, fieldsPointer), fieldsPointer});
  }
  return copy;
}

void DataFileReader::NoteBuilt(GameObject& go, const Transform* parent) {
  // Objects further down are left out, because they are destroyed together with the top-level
  // object they hang under.
  if (parent == top_) built_.emplace_back(&go);
}

// A member that is missing changes nothing, so a placement keeps the tag, layer and pose of its
// template unless its entry gives new ones.
void DataFileReader::ApplyTagLayerAndPose(GameObject& go, const json& entry, const std::string& pointer) {
  if (const std::optional<std::string> tag = String(entry, "tag", pointer)) go.SetTag(*tag);
  if (const json* layer = Member(entry, "layer")) go.SetLayer(Layer(*layer, Child(pointer, "layer")));
  if (const json* transform = Member(entry, "transform")) {
    ApplyTransform(go.transform(), *transform, Child(pointer, "transform"));
  }
}

int DataFileReader::Layer(const json& value, const std::string& pointer) const {
  const std::string expected = "expected a layer index from 0 to 31 or a layer name, got ";
  if (value.is_number()) {
    const std::optional<int> index = JsonInt(value);
    // An index outside 0 to 31 is refused: 31 passes, 32 does not.
    if (!index || *index < 0 || *index >= LayerNames::kCount) Fail(pointer, expected + JsonValueText(value));
    return *index;
  }
  if (!value.is_string()) Fail(pointer, expected + value.type_name());
  const auto name = value.get<std::string>();
  const std::optional<int> index = LayerNames::Find(name);
  if (!index) Fail(pointer, expected + "unknown layer " + Quoted(name));
  return *index;
}

void DataFileReader::ApplyTransform(Transform& transform, const json& value, const std::string& pointer) {
  // Starts from the current pose, so members left out keep their values. A placement that gives
  // only "position" moves the copy and leaves the template's rotation and scale.
  LocalPose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
  ReadObjectFields(value, pointer, [&](FieldVisitor& v) { FieldList<LocalPose>::VisitAll(pose, v); });
  transform.SetLocalPositionAndRotation(pose.position, pose.rotation);
  transform.SetLocalScale(pose.scale);
}

void DataFileReader::BuildComponents(GameObject& go, const json& entry, const std::string& pointer) {
  const json* list = Array(entry, "components", pointer);
  if (!list) return;
  const std::string listPointer = Child(pointer, "components");
  for (size_t i = 0; i < list->size(); ++i) BuildComponent(go, (*list)[i], Child(listPointer, i));
}

void DataFileReader::BuildComponent(GameObject& go, const json& entry, const std::string& pointer) {
  ExpectObject(entry, pointer);
  CheckKeys(entry, pointer, kComponentKeys);
  const std::optional<std::string> name = String(entry, "type", pointer);
  if (!name) Fail(pointer, "expected a component {\"type\": \"Name\", ...}, \"type\" is missing");
  const std::string typePointer = Child(pointer, "type");
  const ComponentType* type = FindComponentType(*name);
  if (!type) Fail(typePointer, "expected a registered component type, got " + Quoted(*name));
  // Types are compared by the address of their descriptor. The transform is refused here because
  // its pose is set through the object's "transform" member.
  if (type == &ComponentType::Of<Transform>()) {
    Fail(typePointer, "expected a component other than the transform, which the object's \"transform\" sets");
  }
  Component* component = go.AddComponent(*type);
  // A type can be registered and still not be creatable, which AddComponent reports with null.
  if (!component) {
    Fail(typePointer, "expected a component type that files can create, " + type->name +
                          " is abstract or has no default constructor");
  }
  if (const std::optional<bool> enabled = Bool(entry, "enabled", pointer)) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    // A flag on a component that is not a Behaviour is an error even when it is true, since there
    // is nothing to apply it to.
    if (!behaviour)
      Fail(Child(pointer, "enabled"), "expected no \"enabled\" flag, " + type->name + " is not a behaviour");
    behaviour->SetEnabled(*enabled);
  }
  AddId(entry, pointer, *component);
  if (const json* fields = Member(entry, "fields")) {
    const std::string fieldsPointer = Child(pointer, "fields");
    // The reading waits for ReadFields because a field may refer to an id that is not registered
    // yet. ExpectObject returns the same value it was given, so the stored address points into
    // document_ and stays valid as long as the reader.
    pendingFields_.push_back({component, &ExpectObject(*fields, fieldsPointer), fieldsPointer});
  }
}

void DataFileReader::BuildChildren(GameObject& go, const json& entry, const std::string& pointer) {
  const json* list = Array(entry, "children", pointer);
  if (!list) return;
  const std::string listPointer = Child(pointer, "children");
  // Recursion goes back through BuildObject, so a child may itself be a placement. Children listed
  // on a placement are parented to the root of its copy.
  for (size_t i = 0; i < list->size(); ++i) BuildObject((*list)[i], Child(listPointer, i), &go.transform());
}

void DataFileReader::AddId(const json& entry, const std::string& pointer, Object& target) {
  const std::optional<std::string> id = String(entry, "id", pointer);
  if (!id) return;
  const std::string idPointer = Child(pointer, "id");
  // '/' is kept for the parts of placed templates ("car1/body").
  if (id->empty() || id->find('/') != std::string::npos) {
    Fail(idPointer, "expected an id that is not empty and has no '/', got " + Quoted(*id));
  }
  RegisterId(*id, idPointer, target);
}

void DataFileReader::RegisterId(const std::string& id, const std::string& pointer, Object& target) {
  // try_emplace leaves an existing entry untouched, so on a duplicate the message can give both
  // the new place and the first one.
  const auto [it, inserted] = ids_.try_emplace(id, IdEntry{&target, pointer});
  if (!inserted) Fail(pointer, "duplicate local id " + Quoted(id) + ", first given at " + it->second.pointer);
}

// Includes the composed ids of nested placements as well as ids written in this file. The order
// follows the unordered map, so callers must not rely on it.
std::vector<TemplatePart> DataFileReader::PartsOf(const GameObject& root) const {
  std::vector<TemplatePart> parts;
  parts.reserve(ids_.size());
  for (const auto& [id, entry] : ids_) parts.push_back(LocatePart(id, root, *entry.target));
  return parts;
}

// The built_ entries are Refs and may have become null, in which case they are skipped. ids_ and
// the pending queues hold raw pointers that are not cleared here, so neither ReadFields nor
// PartsOf may be called afterwards.
void DataFileReader::DestroyBuilt() {
  for (auto it = built_.rbegin(); it != built_.rend(); ++it) {
    if (GameObject* go = it->get()) World::Current().DestroyImmediate(*go);
  }
  built_.clear();
}

// ---------------------------------------------------------------- second pass: fields

void DataFileReader::ReadFields() {
  for (const PendingFields& pending : pendingFields_) {
    Component& component = *pending.component;
    ReadObjectFields(*pending.fields, pending.pointer,
                     [&](FieldVisitor& v) { component.type().visitFields(component, v); });
  }
  // Overrides are applied in the order in which placements were met, so an outer placement comes
  // before those among its children.
  for (const PendingOverrides& overrides : pendingOverrides_) ApplyOverrides(overrides);
}

// Each key names one component of the copy, and just the fields given for it are written; the
// others keep the template's values.
void DataFileReader::ApplyOverrides(const PendingOverrides& overrides) {
  for (const auto& [key, value] : overrides.fields->items()) {
    const std::string pointer = Child(overrides.pointer, key);
    Component* target = OverrideTarget(overrides, key);
    if (!target) {
      Fail(pointer, "expected the id of a component in " + overrides.templatePath +
                        " or a component type on its root, got " + Quoted(key));
    }
    ReadObjectFields(value, pointer, [&](FieldVisitor& v) { target->type().visitFields(*target, v); });
  }
}

Component* DataFileReader::OverrideTarget(const PendingOverrides& overrides, const std::string& key) const {
  // An id takes precedence over a type name. If the id belongs to something other than a
  // component, the cast gives null and the override is refused, without trying the key as a type.
  if (Object* part = overrides.source.PartOf(*overrides.copy, key)) return dynamic_cast<Component*>(part);
  const ComponentType* type = FindComponentType(key);
  if (!type) return nullptr;
  for (const auto& component : overrides.copy->components()) {
    // Needs the exact type, so the name of a base class does not find a derived component. With
    // several of the same type, the first on the root is taken.
    if (&component->type() == type) return component.get();
  }
  return nullptr;
}

void DataFileReader::ReadObjectFields(const json& value, const std::string& pointer,
                                      const std::function<void(FieldVisitor&)>& visit) {
  // The resolver captures `this`, which is fine because the reader that holds it is gone before
  // this call returns.
  JsonReadOptions options{true, [this](const json& v, RefAccess& ref) { return ResolveRef(v, ref); }};
  ReadDeclared(file_, value, pointer, std::move(options), visit);
}

std::optional<std::string> DataFileReader::ResolveRef(const json& value, RefAccess& ref) {
  // Exactly one member is required, so that the kind of reference is unambiguous. Null does not
  // get this far, as JsonFieldReader::VisitRef handles it.
  if (!value.is_object() || value.size() != 1) {
    return std::string(kReferenceForms) + ", got " +
           (value.is_object() ? "an object with " + std::to_string(value.size()) + " members"
                              : value.type_name());
  }
  const std::string kind = value.begin().key();
  const json& target = value.begin().value();
  if (!target.is_string()) return "expected a string in " + Quoted(kind) + ", got " + target.type_name();
  const auto name = target.get<std::string>();
  try {
    if (kind == "ref") return ResolveLocal(name, ref);
    if (kind == "template") return Fit(*assets_.Template(name).root, ref, "the root of " + name);
    if (kind == "asset") return Fit(assets_.LoadAsset(name), ref, name);
  } catch (const DataFileError& e) {
    // Returned as text and not rethrown, so that the field reader can put the pointer of the
    // referring field in front of the inner file's message.
    return std::string(e.what());
  }
  return std::string(kReferenceForms) + ", got " + Quoted(kind);
}

// Looks in this file's ids alone. The inside of a placed template is reached through the
// placement's id, as in "car1/body".
std::optional<std::string> DataFileReader::ResolveLocal(const std::string& id, RefAccess& ref) const {
  const auto it = ids_.find(id);
  if (it == ids_.end()) return "dangling reference: nothing in " + file_ + " has the id " + Quoted(id);
  return Fit(*it->second.target, ref, Quoted(id));
}

// ---------------------------------------------------------------- typed access

const json& DataFileReader::ExpectObject(const json& value, const std::string& pointer) const {
  if (!value.is_object()) Fail(pointer, std::string("expected an object, got ") + value.type_name());
  return value;
}

// Null means that the key is absent. A member written as JSON null is present, so "tag": null
// fails in String as a wrong type instead of counting as left out.
const json* DataFileReader::Member(const json& entry, const char* key) const {
  const auto it = entry.find(key);
  return it == entry.end() ? nullptr : &*it;
}

const json* DataFileReader::Array(const json& entry, const char* key, const std::string& pointer) const {
  const json* value = Member(entry, key);
  if (value && !value->is_array())
    Fail(Child(pointer, key), std::string("expected an array, got ") + value->type_name());
  return value;
}

std::optional<std::string> DataFileReader::String(const json& entry, const char* key,
                                                  const std::string& pointer) const {
  const json* value = Member(entry, key);
  if (!value) return std::nullopt;
  if (!value->is_string())
    Fail(Child(pointer, key), std::string("expected a string, got ") + value->type_name());
  return value->get<std::string>();
}

std::optional<bool> DataFileReader::Bool(const json& entry, const char* key,
                                         const std::string& pointer) const {
  const json* value = Member(entry, key);
  if (!value) return std::nullopt;
  if (!value->is_boolean())
    Fail(Child(pointer, key), std::string("expected a boolean, got ") + value->type_name());
  return value->get<bool>();
}

void DataFileReader::CheckKeys(const json& entry, const std::string& pointer,
                               std::span<const std::string_view> allowed) const {
  for (const auto& item : entry.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) != allowed.end()) continue;
    std::string list;
    // The list of accepted names is put together only once an unknown key has been found.
    for (std::string_view key : allowed) list += (list.empty() ? "" : ", ") + std::string(key);
    Fail(Child(pointer, item.key()), "unknown field '" + item.key() + "'; expected one of " + list);
  }
}

// Never returns, and callers depend on that: AssetType, for example, dereferences `name` and
// `type` right after checks that end here.
void DataFileReader::Fail(const std::string& pointer, const std::string& problem) const {
  throw DataFileError::At(file_, pointer, problem);
}

json ParseJsonText(const std::string& file, std::string_view text) {
  json document;
  if (const auto problem = ParseJson(text, document)) throw DataFileError(file + ": " + problem->Describe());
  return document;
}

}  // namespace gw
