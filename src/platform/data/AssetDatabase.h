// The data files of a run, rooted at an assets folder (tests root it at their fixtures). Paths are
// relative to the root and normalised ("templates/./car.json" is "templates/car.json"). Data assets are
// loaded once and shared by reference; templates are loaded once per World as inactive prototypes kept
// out of the scenes; scene files are built into a scene each time they are loaded.
//
// Every load is all or nothing: objects are built under an AwakeBarrier, fields are read once every object
// of the file exists (so references may point forwards), and on any problem everything the load created
// (objects, prototypes, data assets) is destroyed again before a DataFileError is thrown. Nothing wakes
// before the whole file is wired.
//
// The database may live for the whole run, across Worlds (prototypes go with the World that built them
// and are rebuilt in the next); it must outlive the build list made from it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/DataFileError.h"
#include "platform/data/LoadedTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace gw {

class AssetDatabase {
 public:
  explicit AssetDatabase(std::filesystem::path root);
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // A path inside the root in normal form; throws DataFileError for absolute paths or paths leaving it.
  static std::string NormalizePath(std::string_view path);
  bool IsLoaded(std::string_view path) const;

  // ---- data assets: `{"type": "Name", "fields": {...}}` ----
  DataAsset& LoadAsset(std::string_view path);
  template <typename T>
  T& Load(std::string_view path);

  // ---- templates: `{"root": <object>}` ----
  // The prototype of the current World; copy it with World::Instantiate.
  GameObject& LoadTemplate(std::string_view path) { return *Template(path).root; }
  const LoadedTemplate& Template(std::string_view path);
  // The path of the loaded template whose prototype root is `prototype`; empty for any other object.
  std::string TemplatePathOf(const GameObject& prototype) const;

  // ---- scenes: `{"objects": [<object>...]}` ----
  // Builds scenes/<name>.json into `scene`; returns the new root objects.
  std::vector<GameObject*> LoadScene(std::string_view sceneName, Scene& scene);
  std::vector<GameObject*> LoadObjects(std::string_view path, Scene& scene);

  // Reads a file that holds one declared record (such as the scene list).
  void ReadRecord(std::string_view path, const std::function<void(FieldVisitor&)>& visit) const;

 private:
  class Session;

  std::string ReadText(const std::string& path) const;
  GameObject& PrototypeHolder();
  void RollBack();

  std::filesystem::path root_;
  std::unordered_map<std::string, std::unique_ptr<DataAsset>> assets_;
  std::map<std::string, LoadedTemplate> templates_;
  std::vector<std::string> building_;  // templates being built, outermost first

  // Prototypes live in a scene of their own, under one inactive holder, so they never wake or show up.
  Scene prototypes_{"Templates", -1};
  Ref<GameObject> holder_;
  World* templateWorld_ = nullptr;

  // What the outermost load in progress has added, destroyed again if it fails.
  int sessionDepth_ = 0;
  std::vector<std::string> newAssets_;
  std::vector<std::string> newTemplates_;
};

template <typename T>
T& AssetDatabase::Load(std::string_view path) {
  DataAsset& asset = LoadAsset(path);
  if (auto* typed = dynamic_cast<T*>(&asset)) return *typed;
  throw DataFileError(asset.assetPath() + ": expected a data asset of type " + DemangledTypeName(typeid(T)) +
                      ", the file holds a " + DemangledTypeName(typeid(asset)));
}

}  // namespace gw
