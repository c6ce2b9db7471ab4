// A development aid held as a data asset: mirrors the three saved records, saves edited values back (and
// makes a running data manager reload them) or resets them to a fresh start. It follows what the game
// loads while it exists: the data manager announces every load through RefreshEditorToolData.
#pragma once

#include "flow/data/LevelData.h"
#include "flow/data/PlayerData.h"
#include "flow/data/TutorialData.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class TutorialContainer;

class VariableEditorTool : public gw::DataAsset {
 public:
  PlayerData playerData;
  Ombrin::Holders::LevelData levelData;
  TutorialData tutorialData;
  gw::Ref<TutorialContainer> _tutorialContainer;

  static void Fields(gw::FieldList<VariableEditorTool>& f);

  // Subscribed for the asset's lifetime (a data asset is enabled as long as it is loaded).
  VariableEditorTool() { Subscribe(); }
  ~VariableEditorTool() override { Unsubscribe(); }

  // Reads the three records from the save store, each with its current value as the default.
  void LoadVariables();
  // Saves the three records, then asks a running data manager to reload them.
  void SaveVariables();
  // Zeroes both records, empties the saved tutorial list, clears every authored tutorial's completion
  // and saves.
  void ResetVariables();

 private:
  void Subscribe();
  void Unsubscribe();
};
