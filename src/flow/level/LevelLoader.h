// Loads the play scene. Every level attempt is a fresh load of "PlayScene": the first one from the loading
// scene (once StartGame enables this loader there), and every reload after a win, a loss or a restart,
// which arrive as the RestartLevel notification while this loader is enabled in the play scene.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

class DataManager;

class LevelLoader : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
  static constexpr const char* kPlaySceneName = "PlayScene";
  // The loading scene, the one scene whose first loader frame moves on to the play scene.
  static constexpr int kLoadingSceneBuildIndex = 1;

  gw::Ref<DataManager> dataManager;

  static void Fields(gw::FieldList<LevelLoader>& f);
  static void Methods(gw::MethodList<LevelLoader>& m) {
    m.method("OpenNextLevel", &LevelLoader::OpenNextLevel);
  }

  // Loads "PlayScene" at the end of the frame, replacing the loaded scenes.
  void OpenNextLevel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};
