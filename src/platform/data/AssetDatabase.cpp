/*
 * Loads data assets, templates and scenes from files under one root, using the normalised path as
 * the cache key for the first two. Each load opens a Session, builds through a DataFileReader and
 * commits at the end; loads started meanwhile nest inside it and share its lists of new entries.
 * Templates and scenes are built in two passes, objects first and fields second, under an
 * AwakeBarrier and with the active scene switched for the duration. A failed build destroys its
 * own objects, then the outermost Session rolls back the cached entries.
 */
#include "platform/data/AssetDatabase.h"

#include <algorithm>

#include "platform/data/DataFileReader.h"
#include "platform/files/RegularFile.h"

namespace gw {
namespace {
// Objects created at the root of the active scene (placed templates are) land in `scene` while alive.
class ActiveSceneScope {
 public:
  ActiveSceneScope(World& world, Scene& scene) : world_(world), previous_(world.activeScene()) {
    world.SetActiveScene(scene);
  }
  ~ActiveSceneScope() { world_.SetActiveScene(previous_); }
  ActiveSceneScope(const ActiveSceneScope&) = delete;
  ActiveSceneScope& operator=(const ActiveSceneScope&) = delete;

 private:
  World& world_;
  Scene& previous_;
};
}  // namespace

// One per load call; loads nest (a scene places a template that refers to a data asset), and when the
// outermost one ends without Commit, everything loaded meanwhile is dropped again.
class AssetDatabase::Session {
 public:
  explicit Session(AssetDatabase& database) : database_(database) { ++database_.sessionDepth_; }
  ~Session() {
    // A nested session only lowers the depth; its entries stay listed for the outermost one to
    // judge. If a scene loads a template (depth 2, then back to 1) and then fails itself, the
    // template is dropped too, although its own session committed.
    if (--database_.sessionDepth_ > 0) return;
    if (!committed_) database_.RollBack();
    database_.newAssets_.clear();
    database_.newTemplates_.clear();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  void Commit() { committed_ = true; }

 private:
  AssetDatabase& database_;
  bool committed_ = false;
};

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {}

AssetDatabase::~AssetDatabase() {
  // templateWorld_ may be null or belong to a World that has ended, so it is followed only while
  // holder_ still refers to a live object.
  if (GameObject* holder = holder_.get()) templateWorld_->DestroyImmediate(*holder);
}

std::string AssetDatabase::NormalizePath(std::string_view path) {
  const std::filesystem::path given{std::string(path)};
  // Works on the text alone, without looking at the disk: "a/../b" becomes "b", while "a/../../b"
  // becomes "../b" and is refused below.
  const std::string normal = given.lexically_normal().generic_string();
  if (path.empty() || given.has_root_path() || normal == "." || normal == ".." || normal.starts_with("../")) {
    throw DataFileError("expected a file path inside the assets folder, got \"" + std::string(path) + "\"");
  }
  return normal;
}

bool AssetDatabase::IsLoaded(std::string_view path) const {
  std::string key;
  try {
    key = NormalizePath(path);
  } catch (const DataFileError&) {
    return false;
  }
  const auto it = templates_.find(key);
  // A template entry counts only while its root still exists, the same test Template makes before
  // it reuses one.
  return assets_.contains(key) || (it != templates_.end() && it->second.root);
}

std::string AssetDatabase::ReadText(const std::string& path) const {
  FileText file = ReadRegularFile(root_ / path);
  if (!file.problem) return std::move(file.text);
  if (file.missing) {
    throw DataFileError(path + ": file not found in " + root_.generic_string());
  }
  throw DataFileError(path + ": cannot be read from " + root_.generic_string() + ": " + *file.problem);
}

void AssetDatabase::ReadRecord(std::string_view path, const std::function<void(FieldVisitor&)>& visit) const {
  const std::string key = NormalizePath(path);
  DataFileReader::ReadRecord(key, ReadText(key), visit);
}

// ---------------------------------------------------------------- data assets

DataAsset& AssetDatabase::LoadAsset(std::string_view path) {
  const std::string key = NormalizePath(path);
  if (const auto it = assets_.find(key); it != assets_.end()) return *it->second;
  Session session(*this);
  DataFileReader reader(*this, key, ReadText(key));
  const DataAssetType& type = reader.AssetType();
  std::unique_ptr<DataAsset> made = type.create();
  made->path_ = key;
  // The asset stays at this address while reading its fields loads further assets, because the map
  // holds only the pointer to it.
  DataAsset& asset = *made;
  // Known before its fields are read, so data assets may refer to each other in a cycle.
  assets_.emplace(key, std::move(made));
  newAssets_.push_back(key);
  reader.ReadAssetFields(asset, type);
  session.Commit();
  return asset;
}

// ---------------------------------------------------------------- templates

GameObject& AssetDatabase::PrototypeHolder() {
  World& world = World::Current();
  // Both tests matter: the holder may be gone although the World is the same, or belong to a World
  // that is no longer current.
  if (holder_ && templateWorld_ == &world) return *holder_;
  // Prototypes belong to the World that built them; a new World builds its own.
  templates_.clear();
  templateWorld_ = &world;
  GameObject& holder = world.CreateObject("Templates", &prototypes_);
  holder.SetActive(false);
  holder_ = holder;
  return holder;
}

std::string AssetDatabase::TemplatePathOf(const GameObject& prototype) const {
  for (const auto& [path, loaded] : templates_) {
    if (loaded.root.get() == &prototype) return path;
  }
  return {};
}

const LoadedTemplate& AssetDatabase::Template(std::string_view path) {
  const std::string key = NormalizePath(path);
  GameObject& holder = PrototypeHolder();
  if (const auto it = templates_.find(key); it != templates_.end() && it->second.root) return it->second;
  // A key is in building_ but not yet in templates_ only while BuildTemplate runs, so this catches
  // placements and not references read later by ReadFields. If a places b and b places a,
  // building_ holds a and b, and the message ends in "a -> b -> a".
  if (std::find(building_.begin(), building_.end(), key) != building_.end()) {
    std::string chain;
    for (const std::string& outer : building_) chain += outer + " -> ";
    throw DataFileError("cyclic template placement: " + chain + key);
  }

  Session session(*this);
  DataFileReader reader(*this, key, ReadText(key));
  World& world = World::Current();
  // Declared outside the try block, so the barrier still holds when the handler below destroys a
  // half-built template.
  World::AwakeBarrier barrier(world);
  ActiveSceneScope active(world, prototypes_);
  building_.push_back(key);
  try {
    GameObject& root = reader.BuildTemplate(holder.transform());
    // Known before its fields are read, so the template's own components may refer to it.
    LoadedTemplate& entry = templates_[key];
    entry = LoadedTemplate{Ref<GameObject>(root), reader.PartsOf(root)};
    // The entry reference stays good while ReadFields loads more templates, since inserting into a
    // std::map moves no elements.
    newTemplates_.push_back(key);
    reader.ReadFields();
    building_.pop_back();
    session.Commit();
    return entry;
  } catch (...) {
    // Without this the key would stay listed, and a later attempt at the same file would be
    // reported as a cycle.
    building_.pop_back();
    reader.DestroyBuilt();
    throw;
  }
}

// ---------------------------------------------------------------- scenes

std::vector<GameObject*> AssetDatabase::LoadScene(std::string_view sceneName, Scene& scene) {
  return LoadObjects("scenes/" + std::string(sceneName) + ".json", scene);
}

std::vector<GameObject*> AssetDatabase::LoadObjects(std::string_view path, Scene& scene) {
  const std::string key = NormalizePath(path);
  Session session(*this);
  DataFileReader reader(*this, key, ReadText(key));
  World& world = World::Current();
  World::AwakeBarrier barrier(world);
  std::vector<GameObject*> roots;
  {
    ActiveSceneScope active(world, scene);
    try {
      roots = reader.BuildScene();
      reader.ReadFields();
    } catch (...) {
      // Scene objects are not in the session's lists, so rolling back would not remove them; the
      // reader has to.
      reader.DestroyBuilt();
      throw;
    }
  }
  // Committing before the barrier is released means that this session no longer rolls back,
  // whatever happens while the objects wake.
  session.Commit();
  // Objects that Awake creates go to whichever scene was active before.
  barrier.Release();
  return roots;
}

void AssetDatabase::RollBack() {
  for (const std::string& path : newTemplates_) {
    const auto it = templates_.find(path);
    if (it == templates_.end()) continue;
    // The root may already be gone, destroyed by the reader when its own build failed; then only
    // the entry is left to erase.
    if (GameObject* root = it->second.root.get()) templateWorld_->DestroyImmediate(*root);
    templates_.erase(it);
  }
  for (const std::string& path : newAssets_) assets_.erase(path);
}

}  // namespace gw
