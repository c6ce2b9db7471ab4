/*
 * Connects the settings card to the saved player record and to the game clock. Start shows the
 * stored flags, and each button flips one flag, refreshes its pictures through the same Show
 * method and saves the whole record. Separately, showing the card stops game time, while hiding or
 * disabling it starts time again, with `pausingGame_` remembering whether this card holds the
 * pause.
 */
#include "ui/panels/SettingsPanelView.h"

#include "core/keys/Keys.h"
#include "flow/data/DataManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "services/save/SaveManager.h"

namespace {

void ShowPair(const gw::Ref<gw::GameObject>& onImg, const gw::Ref<gw::GameObject>& offImg, bool isOn) {
  if (onImg) onImg->SetActive(isOn);
  if (offImg) offImg->SetActive(!isOn);
}

}  // namespace

void SettingsPanelView::Fields(gw::FieldList<SettingsPanelView>& f) {
  f.inject("dataManager", &SettingsPanelView::dataManager);
  f.field("soundOnImg", &SettingsPanelView::soundOnImg);
  f.field("soundOffImg", &SettingsPanelView::soundOffImg);
  f.field("vibrationOnImg", &SettingsPanelView::vibrationOnImg);
  f.field("vibrationOffImg", &SettingsPanelView::vibrationOffImg);
  f.field("colorBlindOnImg", &SettingsPanelView::colorBlindOnImg);
  f.field("colorBlindOffImg", &SettingsPanelView::colorBlindOffImg);
}

void SettingsPanelView::Start() {
  if (!dataManager) {
    gw::Debug::LogWarning("The settings view '" + name() + "' has no data manager; its toggles do nothing");
    return;
  }
  const PlayerData& player = dataManager->playerData;
  // Sound and vibration are stored as "off" flags and so are inverted here, while the colour-blind
  // flag is stored as "on" and passes straight through.
  ShowSound(!player.IsSoundOff);
  ShowVibration(!player.IsVibrationOff);
  ShowColorBlind(player.IsColorBlindModeOn);
}

void SettingsPanelView::Show() {
  ViewBase::Show();
  PauseGame(true);
}

// Every view is hidden whenever another opens; only the card that paused the game resumes it.
void SettingsPanelView::Hide() {
  ViewBase::Hide();
  PauseGame(false);
}

void SettingsPanelView::OnDisable() {
  // Covers a card that is disabled without Hide being called; after a Hide the flag is already
  // clear and this does nothing.
  PauseGame(false);
}

void SettingsPanelView::PauseGame(bool pause) {
  // Without this check, hiding a card that never paused would set the time scale to 1 and undo a
  // pause held by something else.
  if (pause == pausingGame_) return;
  pausingGame_ = pause;
  gw::Time::SetTimeScale(pause ? 0.f : 1.f);
}

void SettingsPanelView::SoundButton() {
  if (!dataManager) return;
  PlayerData& player = dataManager->playerData;
  player.IsSoundOff = !player.IsSoundOff;
  ShowSound(!player.IsSoundOff);
  SavePlayerData();
}

void SettingsPanelView::VibrationButton() {
  if (!dataManager) return;
  PlayerData& player = dataManager->playerData;
  player.IsVibrationOff = !player.IsVibrationOff;
  ShowVibration(!player.IsVibrationOff);
  SavePlayerData();
}

void SettingsPanelView::ColorBlindButton() {
  if (!dataManager) return;
  PlayerData& player = dataManager->playerData;
  player.IsColorBlindModeOn = !player.IsColorBlindModeOn;
  ShowColorBlind(player.IsColorBlindModeOn);
  SavePlayerData();
}

void SettingsPanelView::ShowSound(bool isOn) {
  ShowPair(soundOnImg, soundOffImg, isOn);
  // Because Start also comes through here, the saved setting reaches the engine without a click.
  gw::AudioListener::SetVolume(isOn ? 1.f : 0.f);
}

void SettingsPanelView::ShowVibration(bool isOn) {
  ShowPair(vibrationOnImg, vibrationOffImg, isOn);
}

void SettingsPanelView::ShowColorBlind(bool isOn) {
  ShowPair(colorBlindOnImg, colorBlindOffImg, isOn);
}

void SettingsPanelView::SavePlayerData() const {
  // Dereferences `dataManager` unchecked, so callers must have tested it first, as the three
  // button methods do.
  Tessaly::SaveManager::SaveManager::SaveValue(Keys::PLAYER_DATA, dataManager->playerData);
}
