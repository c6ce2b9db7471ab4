// An emoji that pops up above a vehicle, drifts towards the camera and fades. Lives on the emoji
// template: a root whose first child is a world-space canvas with a canvas group, and `emojiImage` the
// picture inside it.
#pragma once

#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Image;
}  // namespace gw

struct EmojiItem;

class EmojiHandler : public gw::Behaviour {
 public:
  static constexpr float kDrift = -2.f;  // local z over AnimTime

  gw::Ref<gw::Image> emojiImage;

  static void Fields(gw::FieldList<EmojiHandler>& f);

  // Shows the sprite at originPosition + (0, 1, 0); the object goes after LifeTime.
  void Action(const gw::Vector3& originPosition, const EmojiItem& item, const std::string& emojiSprite);
};
