// The small on-screen line that tells the player their progress is not being saved. The save manager
// keeps playing on when the store refuses a save (a read-only save.db, a write lock held elsewhere); this
// shows `noticeText` while that lasts and hides it again once a save gets through.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
}  // namespace gw

class SaveNotice : public gw::Behaviour {
 public:
  gw::Ref<gw::TextLabel> noticeText;

  static void Fields(gw::FieldList<SaveNotice>& f);

 protected:
  void Update() override;
};
