// The game's page of the development menu: the five cheat entries (give gold, give diamond, level up,
// destroy boss ore — an instant win — and open the level typed into the level-index field), the level
// tools' teleport of every convoy to its last target, and an editor
// of the three saved records. The cheats go out through the cheat notifications, which the play scene's
// cheat manager applies (nothing happens while none is enabled); the editor is a VariableEditorTool of the
// panel's own, which follows every load of the records and saves edits back. The button functions are
// public so tests, and anything headless, can press them without ImGui.
#pragma once

#include "core/events/CheatEventManager.h"
#include "flow/data/VariableEditorTool.h"
#include "platform/scene/Ref.h"

class DataManager;

namespace gw {
class DevMenu;
}

namespace game {

class CheatPanel {
 public:
  static constexpr const char* kName = "Cheats";

  // The cheat entries, as the menu's buttons call them.
  void GiveGold() const;
  void GiveDiamond() const;
  void LevelUp() const;
  void DestroyBossOre() const;
  // `levelIndex` is a position in the level list, from 0.
  void OpenLevel(int levelIndex) const;
  void OpenSelectedLevel() const { OpenLevel(levelIndex); }
  // The level tools' teleport: while a level is played every convoy jumps to its last target (else the
  // tools' warning). Uses the level's TrafficLevelHelper, or one made for the loaded scene.
  void TeleportAllCarsToTargets() const;
  // Whether an enabled cheat manager will apply the cheats.
  static bool CheatsApply();

  // The saved-records editor and its three operations. Reset also clears the authored tutorials'
  // completion, taking the tutorial list from the loaded scene's data manager when the editor has none.
  VariableEditorTool& editor() { return editor_; }
  void LoadVariables() { editor_.LoadVariables(); }
  void SaveVariables() { editor_.SaveVariables(); }
  void ResetVariables();

  // The panel's widgets; call inside a development-menu frame.
  void Draw();
  // Adds Draw to `menu` under kName; the panel must outlive the menu.
  void AddTo(gw::DevMenu& menu);

  int levelIndex = 0;  // the level-index field

 private:
  // The loaded scene's data manager, or null.
  DataManager* FindDataManager();
  void DrawCheats();
  void DrawRecords();

  VariableEditorTool editor_;
  gw::Ref<DataManager> dataManager_;
};

}  // namespace game
