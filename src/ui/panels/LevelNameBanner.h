// The level's authored name, shown for a moment as the level starts: a plate under the top bar and the
// experience bar that fades in, holds and fades out within two seconds and then hides, so it never stands
// over the lights or the cars for long. A level without a name shows nothing. Layout: this object carries
// a CanvasGroup (`group`, faded) and a TextLabel somewhere below it (`nameText`).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;
namespace gw {
class CanvasGroup;
class TextLabel;
}  // namespace gw

class LevelNameBanner : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<LevelNameBanner>& f);

  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::TextLabel> nameText;
  gw::Ref<gw::CanvasGroup> group;
  float fadeInDuration = 0.3f;
  float holdDuration = 1.1f;
  float fadeOutDuration = 0.4f;

 protected:
  void Start() override;

 private:
  void Hide();
};
