/*
 * Copies the saved player, level and tutorial records into editable fields and writes them back.
 * Loading follows the RefreshEditorToolData event, while saving raises RefreshDataManagerData in
 * the other direction. A reset goes through the same save path as an edit.
 */
#include "flow/data/VariableEditorTool.h"

#include "core/events/EventManager.h"
#include "core/keys/Keys.h"
#include "flow/data/TutorialContainer.h"
#include "services/save/SaveManager.h"

using Tessaly::SaveManager::SaveManager;

void VariableEditorTool::Subscribe() {
  EventManager::RefreshEditorToolData.Add(*this, &VariableEditorTool::LoadVariables);
}

void VariableEditorTool::Unsubscribe() {
  EventManager::RefreshEditorToolData.Remove(*this, &VariableEditorTool::LoadVariables);
}

void VariableEditorTool::LoadVariables() {
  playerData = SaveManager::LoadValue(Keys::PLAYER_DATA, playerData);
  levelData = SaveManager::LoadValue(Keys::LEVEL_DATA, levelData);
  tutorialData = SaveManager::LoadValue(Keys::TUTORIAL_DATA, tutorialData);
}

void VariableEditorTool::SaveVariables() {
  SaveManager::SaveValue(Keys::PLAYER_DATA, playerData);
  SaveManager::SaveValue(Keys::LEVEL_DATA, levelData);
  SaveManager::SaveValue(Keys::TUTORIAL_DATA, tutorialData);
  // Raised after all three saves, so a listener that reloads finds the complete new set in the
  // store.
  EventManager::RefreshDataManagerData.Invoke();
}

void VariableEditorTool::ResetVariables() {
  playerData = PlayerData{};
  levelData = Ombrin::Holders::LevelData{};
  tutorialData.tutorialItems.clear();
  if (_tutorialContainer) {
    // Completion also lives in the authored items, which the game manager reads, so emptying the
    // saved list alone would leave these tutorials marked completed in memory.
    for (TutorialItem& item : _tutorialContainer->tutorialItems) item.isCompleted = false;
  }
  SaveVariables();
}

void VariableEditorTool::Fields(gw::FieldList<VariableEditorTool>& f) {
  f.field("playerData", &VariableEditorTool::playerData);
  f.field("levelData", &VariableEditorTool::levelData);
  f.field("tutorialData", &VariableEditorTool::tutorialData);
  f.field("_tutorialContainer", &VariableEditorTool::_tutorialContainer);
}
