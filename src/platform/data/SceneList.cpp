/*
 * Turns the scene list file into definitions, each with a callback that fills its scene. Names are
 * checked while the list is read, but a scene's own file is opened only when its callback runs, so
 * the two kinds of error surface at different times.
 */
#include "platform/data/SceneList.h"

#include <algorithm>

namespace gw {
namespace {
struct SceneListFile {
  std::vector<std::string> scenes;
  static void Fields(FieldList<SceneListFile>& f) { f.field("scenes", &SceneListFile::scenes); }
};

void PopulateOrReport(AssetDatabase& assets, const std::string& name, Scene& scene) {
  try {
    // Exceptions derived from std::exception end here and become a load failure, so they don't
    // reach whoever runs the callback.
    assets.LoadScene(name, scene);
  } catch (const std::exception& e) {  // a bad file, or a component that threw while being made
    World::Current().ReportLoadFailure("Scene '" + name + "' could not be loaded: " + e.what());
  }
}
}  // namespace

std::vector<SceneDefinition> LoadSceneList(AssetDatabase& assets, std::string_view path) {
  const std::string file = AssetDatabase::NormalizePath(path);
  SceneListFile list;
  assets.ReadRecord(file, [&](FieldVisitor& v) { FieldList<SceneListFile>::VisitAll(list, v); });
  std::vector<SceneDefinition> definitions;
  for (size_t i = 0; i < list.scenes.size(); ++i) {
    const std::string& name = list.scenes[i];
    // Pointers count from zero, so a problem with the second name is reported at /scenes/1.
    const std::string pointer = "/scenes/" + std::to_string(i);
    if (name.empty()) throw DataFileError::At(file, pointer, "expected a scene name, got \"\"");
    const auto same = [&](const SceneDefinition& d) { return d.name == name; };
    if (std::any_of(definitions.begin(), definitions.end(), same)) {
      throw DataFileError::At(file, pointer, "expected each scene once, got \"" + name + "\" again");
    }
    // The callback outlives the local list, so it copies the name; the asset database is held by
    // reference.
    definitions.push_back({name, [&assets, name](Scene& scene) { PopulateOrReport(assets, name, scene); }});
  }
  return definitions;
}

}  // namespace gw
