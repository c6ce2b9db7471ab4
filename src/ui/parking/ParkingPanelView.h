// The heads-up panel of the parking mode: the level title ("Parking 3"), how many vehicles stand on their
// own lot ("Parked 1/4"), and a Menu button. The panel only shows what it is given; the parking scene's
// referee writes the texts and listens to the button.
#pragma once

#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace gw {
class Button;
class TextLabel;
}  // namespace gw

class ParkingPanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  gw::Ref<gw::TextLabel> titleText;
  gw::Ref<gw::TextLabel> progressText;
  gw::Ref<gw::Button> menuButton;

  static void Fields(gw::FieldList<ParkingPanelView>& f);

  void SetTitle(int levelNumber);
  void SetProgress(int placed, int vehicles);

  static std::string TitleFor(int levelNumber) { return "Parking " + std::to_string(levelNumber); }
};
