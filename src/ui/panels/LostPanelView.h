// The lose screen: its caption says why the level was lost (a pedestrian or the patrol hit, the moves spent,
// a crash) above the retry button laid out in the scene.
#pragma once

#include <string>

#include "core/events/EventPayloads.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace gw {
class TextLabel;
}  // namespace gw

class LostPanelView : public Tessaly::UIViewManager::ViewBase {
 public:
  static constexpr const char* kDefaultCaption = "Don't give up, try again!";

  gw::Ref<gw::TextLabel> caption;

  static void Fields(gw::FieldList<LostPanelView>& f);

  static std::string CaptionFor(LoseReason reason);
  void ShowReason(LoseReason reason);
};
