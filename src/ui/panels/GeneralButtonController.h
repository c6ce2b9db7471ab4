// One behaviour for the general buttons of the panels: retry after a loss, continue after a win, close the
// main menu, restart the level. A click does the action of its type, then plays the button-click sound.
// The menu it closes is the main menu view of the view switcher's list, looked up on the first frame.
#pragma once

#include <span>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"

class MainMenuPanel;
class SoundManager;
class UIManager;

enum class GeneralButtonTypes { Lose = 0, OpenNextLevel = 1, CloseMainMenu = 2, Restart = 3 };

namespace gw {
template <>
struct EnumNames<GeneralButtonTypes> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {
        {0, "Lose"}, {1, "OpenNextLevel"}, {2, "CloseMainMenu"}, {3, "Restart"}};
    return kNames;
  }
};
}  // namespace gw

class GeneralButtonController : public gw::Behaviour {
 public:
  gw::Ref<UIManager> uiManager;
  gw::Ref<SoundManager> soundManager;
  gw::Ref<MainMenuPanel> mainMenuPanel;
  GeneralButtonTypes buttonType = GeneralButtonTypes::Lose;

  static void Fields(gw::FieldList<GeneralButtonController>& f);
  static void Methods(gw::MethodList<GeneralButtonController>& m) {
    m.method("ButtonClick", &GeneralButtonController::ButtonClick);
  }

  // Lose raises OpenNextLevel(false), OpenNextLevel raises OpenNextLevel(true), CloseMainMenu closes the
  // main menu, Restart raises RestartLevel; each then plays the ButtonClick sound.
  void ButtonClick();

 protected:
  void Start() override;

 private:
  void CloseMainMenu();
  void PlayClick() const;
};
