// A banner that slides in from the right edge of the screen and names a found item with its icon. Lives
// on the banner template, cloned under the main canvas: `movingObj` slides, `oreIconImg` shows the icon
// and `notificationText` the text.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Image;
class TextLabel;
class Transform;
}  // namespace gw

struct NewUnlockedItem;

class CanvasInfoHandler : public gw::Behaviour {
 public:
  gw::Ref<gw::Transform> movingObj;
  gw::Ref<gw::TextLabel> notificationText;
  gw::Ref<gw::Image> oreIconImg;

  static void Fields(gw::FieldList<CanvasInfoHandler>& f);

  // Shows the icon (a sprite-library name) and `massage`, slides `movingObj` on its local x from the
  // screen width in pixels to 0 over AnimTime (out-cubic); the object goes LifeTime after the slide.
  void Action(const NewUnlockedItem& item, const std::string& icon, const std::string& massage);
};
