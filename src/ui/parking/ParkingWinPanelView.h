// The win screen of the parking mode, shown once every vehicle stands on its own lot: a caption naming the
// cleared level, a Next button (the next parking level) and a Menu button. The parking scene's referee
// opens it and listens to both buttons.
#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace gw {
class Button;
class TextLabel;
}  // namespace gw

class ParkingWinPanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  gw::Ref<gw::TextLabel> captionText;
  gw::Ref<gw::Button> nextButton;
  gw::Ref<gw::Button> menuButton;

  static void Fields(gw::FieldList<ParkingWinPanelView>& f);

  void SetCleared(int levelNumber);
};
