// The settings view: sound, vibration and colour-blind toggles kept in the saved player record (the
// colour-blind cues mark each car colour and each lamp by shape; ColorBlindCues draws them and follows the
// flag at once). Each toggle flips its
// flag, swaps its on and off pictures and saves "PlayerData" at once; the sound toggle also sets the
// engine's master volume (0 off, 1 on), which is set nowhere else, so the saved sound setting takes
// effect on the view's first frame. The haptics service reads the vibration flag itself. While the card is
// open the game is paused (time scale 0: cars, lights, physics and routines stand still); the card's own
// transitions run on real time, and closing it (or leaving the scene) resumes.
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

class DataManager;
namespace gw {
class GameObject;
}  // namespace gw

class SettingsPanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::GameObject> soundOnImg;
  gw::Ref<gw::GameObject> soundOffImg;
  gw::Ref<gw::GameObject> vibrationOnImg;
  gw::Ref<gw::GameObject> vibrationOffImg;
  gw::Ref<gw::GameObject> colorBlindOnImg;
  gw::Ref<gw::GameObject> colorBlindOffImg;

  static void Fields(gw::FieldList<SettingsPanelView>& f);

  void Show() override;
  void Hide() override;
  bool isPausingGame() const { return pausingGame_; }
  static void Methods(gw::MethodList<SettingsPanelView>& m) {
    m.method("SoundButton", &SettingsPanelView::SoundButton);
    m.method("VibrationButton", &SettingsPanelView::VibrationButton);
    m.method("ColorBlindButton", &SettingsPanelView::ColorBlindButton);
  }

  void SoundButton();
  void VibrationButton();
  void ColorBlindButton();

 protected:
  void OnDisable() override;
  void Start() override;

 private:
  void ShowSound(bool isOn);
  void ShowVibration(bool isOn);
  void ShowColorBlind(bool isOn);
  void SavePlayerData() const;
  void PauseGame(bool pause);

  bool pausingGame_ = false;
};
