// Reads one data file into live objects for the AssetDatabase: the object trees of scenes and templates,
// and the fields of data assets. Building happens in two passes: first every object and component of the
// file is created (ids recorded, templates placed), then every field is read, so a reference may point to
// an object further down the file. The caller holds the AwakeBarrier and destroys what was built when a
// DataFileError escapes. This is the only source file of the data layer that parses JSON documents (the
// library is slow to compile); the header keeps the document opaque.
//
// The format (paths relative to the assets folder; members optional unless marked; unknown ones refused):
//   scene     {"objects": [<object>...]}
//   template  {"root": <object>}                                   (required)
//   object    {"name": "Car", "id": "car", "tag": "Player", "layer": 5 or "UI", "active": true,
//              "transform": {"position": [x, y, z], "rotation": [ex, ey, ez] (degrees), "scale": [x, y, z]},
//              "components": [{"type": "Signal" (required), "id": "horn", "enabled": true, "fields": {...}}],
//              "children": [<object>...]}
//   placement {"template": "templates/car.json" (required), "fields": {"<component id or type>": {...}},
//              and any member of an object: it overrides the template's root or adds to it}
//   reference in fields: {"ref": "id"} (an object, its transform or the first fitting component; a
//              component id is that component; "car1/body" is the part "body" of the placement "car1"),
//              {"template": "templates/car.json"} (the prototype root), {"asset": "data/x.json"}, or null.
//   data asset {"type": "LevelTable" (required), "fields": {...}}
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/LoadedTemplate.h"
#include "platform/scene/GameObject.h"

namespace gw {

class AssetDatabase;

// Parses the JSON text of `file`; malformed JSON is a DataFileError naming the file, line and column, and a
// number no double holds (1e999) one naming the file, its JSON pointer, line and column.
nlohmann::json ParseJsonText(const std::string& file, std::string_view text);

class DataFileReader {
 public:
  // Parses `text`; malformed JSON is a DataFileError with its line and column.
  DataFileReader(AssetDatabase& assets, std::string file, std::string_view text);
  ~DataFileReader();
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // First pass of a scene file: every object of "objects", at the root of the active scene.
  std::vector<GameObject*> BuildScene();
  // First pass of a template file: its "root" object, under `holder`.
  GameObject& BuildTemplate(Transform& holder);
  // Second pass: component fields, then placement overrides.
  void ReadFields();
  // Where this file's local ids point inside `root` (after the first pass).
  std::vector<TemplatePart> PartsOf(const GameObject& root) const;
  // Destroys every object the first pass created.
  void DestroyBuilt();

  const DataAssetType& AssetType() const;
  void ReadAssetFields(DataAsset& asset, const DataAssetType& type);

  // A file holding one declared record, read strictly with no references allowed.
  static void ReadRecord(const std::string& file, std::string_view text,
                         const std::function<void(FieldVisitor&)>& visit);

 private:
  struct IdEntry {
    Object* target;
    std::string pointer;
  };
  struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
    std::string pointer;
  };
  struct PendingOverrides {
    GameObject* copy;
    LoadedTemplate source;
    std::string templatePath;
    const nlohmann::json* fields;
    std::string pointer;
  };

  GameObject& BuildObject(const nlohmann::json& entry, const std::string& pointer, Transform* parent);
  GameObject& CreatePlain(const nlohmann::json& entry, const std::string& pointer, Transform* parent);
  GameObject& PlaceTemplate(const nlohmann::json& entry, const std::string& pointer, Transform* parent);
  void ApplyTagLayerAndPose(GameObject& go, const nlohmann::json& entry, const std::string& pointer);
  void ApplyTransform(Transform& transform, const nlohmann::json& entry, const std::string& pointer);
  void BuildComponents(GameObject& go, const nlohmann::json& entry, const std::string& pointer);
  void BuildComponent(GameObject& go, const nlohmann::json& entry, const std::string& pointer);
  void BuildChildren(GameObject& go, const nlohmann::json& entry, const std::string& pointer);
  void NoteBuilt(GameObject& go, const Transform* parent);
  void AddId(const nlohmann::json& entry, const std::string& pointer, Object& target);
  void RegisterId(const std::string& id, const std::string& pointer, Object& target);
  int Layer(const nlohmann::json& value, const std::string& pointer) const;
  void ApplyOverrides(const PendingOverrides& overrides);
  Component* OverrideTarget(const PendingOverrides& overrides, const std::string& key) const;

  void ReadObjectFields(const nlohmann::json& value, const std::string& pointer,
                        const std::function<void(FieldVisitor&)>& visit);
  std::optional<std::string> ResolveRef(const nlohmann::json& value, RefAccess& ref);
  std::optional<std::string> ResolveLocal(const std::string& id, RefAccess& ref) const;

  // Typed access to the members of an entry; a wrong type is a DataFileError at the member.
  const nlohmann::json& ExpectObject(const nlohmann::json& value, const std::string& pointer) const;
  const nlohmann::json* Member(const nlohmann::json& entry, const char* key) const;
  const nlohmann::json* Array(const nlohmann::json& entry, const char* key, const std::string& pointer) const;
  std::optional<std::string> String(const nlohmann::json& entry, const char* key,
                                    const std::string& pointer) const;
  std::optional<bool> Bool(const nlohmann::json& entry, const char* key, const std::string& pointer) const;
  void CheckKeys(const nlohmann::json& entry, const std::string& pointer,
                 std::span<const std::string_view> allowed) const;
  [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

  AssetDatabase& assets_;
  std::string file_;
  std::unique_ptr<nlohmann::json> document_;
  const Transform* top_ = nullptr;  // parent of the file's top-level objects
  std::unordered_map<std::string, IdEntry> ids_;
  std::vector<std::string> idOrder_;
  std::vector<PendingFields> pendingFields_;
  std::vector<PendingOverrides> pendingOverrides_;
  std::vector<Ref<GameObject>> built_;
};

}  // namespace gw
