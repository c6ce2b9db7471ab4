// A level content file (a template such as levels/environments/Level08.json) opened for the level
// tool: built into the current World as the game builds it, awake, with every object the file itself
// describes tied to its entry in the file. Write() gives the file's new text: the original bytes when no
// such object moved, turned or went away and nothing was added, else the document with those changes
// (parents, order, positions, rotations, removed entries, added placements), laid out as the content
// generator writes it. Objects inside placed templates are not the file's: what changes there is not
// written. An object of the file that left the level (moved to the scene root or into a template's
// inside) cannot be written and is a LevelFileError naming it.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace gw {
class AssetDatabase;
}  // namespace gw

namespace leveltool {

class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelFile {
 public:
  // `relativePath` is inside the database's root; a file that does not parse or load is a LevelFileError
  // carrying the loader's message.
  LevelFile(gw::AssetDatabase& assets, const std::string& relativePath);

  gw::GameObject& root() const { return *root_; }
  const std::string& path() const { return path_; }
  // An object of the level by its path below the root ("CarAreas/Reds"); null when there is none.
  gw::Transform* Find(const std::string& path) const;

  // Marks `object` (placed from the template at `templatePath`) as new: written as a placement.
  void AddPlacement(gw::GameObject& object, const std::string& templatePath);
  bool Changed() const;
  std::string Write() const;

 private:
  struct Entry {
    gw::Ref<gw::GameObject> object;
    const nlohmann::ordered_json* source;  // null for an added placement
    std::string templatePath;              // of an added placement
    gw::Ref<gw::Transform> parent;
    int order = 0;  // among the file's objects under the same parent
    gw::Vector3 position;
    gw::Quaternion rotation;
  };

  void Tie(const nlohmann::ordered_json& source, gw::GameObject& object, gw::Transform* parent);
  int OrderAmongEntries(const gw::Transform& object) const;
  bool EntryChanged(const Entry& entry) const;
  nlohmann::ordered_json Emit(const Entry& entry, std::vector<const Entry*>& written) const;

  gw::AssetDatabase& assets_;
  std::string path_;
  std::string text_;
  nlohmann::ordered_json document_;
  gw::Ref<gw::GameObject> root_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const gw::GameObject*, const Entry*> byObject_;
};

}  // namespace leveltool
