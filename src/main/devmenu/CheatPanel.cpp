/*
 * Draws the cheat page anew each frame and turns button presses into calls of the panel's public
 * functions. Most cheats leave as events, so their effect depends on who has subscribed; the
 * teleport instead calls a helper object in the scene directly. The records section works on the
 * editor_ member, and FindDataManager supplies the scene data that the level field and Reset need.
 */
#include "main/devmenu/CheatPanel.h"

#include <imgui.h>

#include <algorithm>

#include "core/events/CheatEventManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelSOContainer.h"
#include "platform/app/devui/DevMenu.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "traffic/leveltools/TrafficLevelHelper.h"

namespace game {
namespace {

const ImVec4 kWarningColour(1.f, 0.8f, 0.3f, 1.f);

}  // namespace

void CheatPanel::GiveGold() const {
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveGold);
}

void CheatPanel::GiveDiamond() const {
  CheatEventManager::ApplyCheat.Invoke(Cheats::GiveDiamond);
}

void CheatPanel::LevelUp() const {
  CheatEventManager::ApplyCheat.Invoke(Cheats::LevelUp);
}

void CheatPanel::DestroyBossOre() const {
  CheatEventManager::ApplyCheat.Invoke(Cheats::DestroyBossOre);
}

void CheatPanel::OpenLevel(int index) const {
  CheatEventManager::OpenSelectedLevel.Invoke(index);
}

void CheatPanel::TeleportAllCarsToTargets() const {
  if (!gw::World::HasCurrent()) return;
  TrafficLevelHelper* helper = gw::FindObjectOfType<TrafficLevelHelper>();
  // A helper made here belongs to the scene, so the next press finds it by the search above and
  // does not create a second one.
  if (!helper) helper = &gw::GameObject::Create("TrafficLevelHelper").AddComponent<TrafficLevelHelper>();
  helper->TeleportAllCarsToTargets();
}

bool CheatPanel::CheatsApply() {
  return CheatEventManager::ApplyCheat.HandlerCount() > 0;
}

void CheatPanel::ResetVariables() {
  // An editor that already has a tutorial list keeps it. With no data manager to be found, the
  // reset still runs, without a list from here.
  if (!editor_._tutorialContainer) {
    if (DataManager* data = FindDataManager()) editor_._tutorialContainer = data->_tutorialContainer;
  }
  editor_.ResetVariables();
}

DataManager* CheatPanel::FindDataManager() {
  // The scene is searched only while the cached reference is null; with no data manager present,
  // that means on every call, and so on every drawn frame.
  if (!dataManager_ && gw::World::HasCurrent()) dataManager_ = gw::FindObjectOfType<DataManager>();
  return dataManager_.get();
}

void CheatPanel::AddTo(gw::DevMenu& menu) {
  // The callback holds the panel's address, so the panel must also stay where it is and not be
  // moved after this call.
  menu.AddPanel(kName, [this] { Draw(); });
}

void CheatPanel::Draw() {
  DrawCheats();
  ImGui::Separator();
  DrawRecords();
}

void CheatPanel::DrawCheats() {
  if (!CheatsApply()) {
    ImGui::PushStyleColor(ImGuiCol_Text, kWarningColour);
    ImGui::TextWrapped("No cheat manager is enabled: the cheats do nothing.");
    ImGui::PopStyleColor();
  }
  // The amounts in these labels are plain text: the event carries just the kind of cheat, so a
  // changed amount has to be changed here too.
  if (ImGui::Button("Give gold (+50000)")) GiveGold();
  ImGui::SameLine();
  if (ImGui::Button("Give diamond (+500)")) GiveDiamond();
  if (ImGui::Button("Level up (+100 XP)")) LevelUp();
  ImGui::SameLine();
  if (ImGui::Button("Destroy boss ore (win)")) DestroyBossOre();

  const DataManager* data = FindDataManager();
  const int levelCount = data && data->levelSoContainer ? data->levelSoContainer->LevelCount() : 0;
  ImGui::SetNextItemWidth(110.f);
  ImGui::InputInt("Level index", &levelIndex);
  // The field accepts any integer, so it is clamped before the button below can send it. With 30
  // levels, -3 becomes 0 and 45 becomes 29; with no known list (levelCount 0) only the lower bound
  // applies.
  levelIndex = std::max(levelIndex, 0);
  if (levelCount > 0) levelIndex = std::min(levelIndex, levelCount - 1);
  ImGui::SameLine();
  if (ImGui::Button("Open selected level")) OpenSelectedLevel();
  if (levelCount > 0) ImGui::TextDisabled("List positions 0 to %d", levelCount - 1);
  if (ImGui::Button("Teleport all cars to targets")) TeleportAllCarsToTargets();
}

void CheatPanel::DrawRecords() {
  // A closed node returns false and must not be popped, so TreePop is reached only on the open
  // path.
  if (!ImGui::TreeNodeEx("Saved records", ImGuiTreeNodeFlags_DefaultOpen)) return;
  // The widgets write straight into the editor's records through these references.
  PlayerData& player = editor_.playerData;
  Ombrin::Holders::LevelData& level = editor_.levelData;
  ImGui::PushItemWidth(160.f);
  ImGui::InputInt("GoldAmount", &player.GoldAmount);
  ImGui::InputInt("DiamondAmount", &player.DiamondAmount);
  ImGui::Checkbox("IsSoundOff", &player.IsSoundOff);
  ImGui::Checkbox("IsVibrationOff", &player.IsVibrationOff);
  ImGui::Checkbox("IsColorBlindModeOn", &player.IsColorBlindModeOn);
  ImGui::InputInt("RealLevelIndex", &level.RealLevelIndex);
  ImGui::InputInt("FakeLevelIndex", &level.FakeLevelIndex);
  ImGui::InputInt("PlayerLevelIndex", &level.PlayerLevelIndex);
  ImGui::InputInt("CurrentXp", &level.CurrentXp);
  ImGui::PopItemWidth();
  // The cast matches %d, which expects an int where size() gives a size_t.
  ImGui::Text("Saved tutorials: %d", static_cast<int>(editor_.tutorialData.tutorialItems.size()));
  if (ImGui::Button("Load")) LoadVariables();
  ImGui::SameLine();
  if (ImGui::Button("Save")) SaveVariables();
  ImGui::SameLine();
  if (ImGui::Button("Reset")) ResetVariables();
  ImGui::TreePop();
}

}  // namespace game
