// The click every button of the game makes, in every scene: while this behaviour lives (on the project
// context's object, so for the whole run) each click of a gw::Button plays the authored ButtonClick clip on
// a player that outlives scene loads, so the loading scene's menu, which has no sound manager, clicks too,
// and a click that loads a scene is not cut. A button with a GeneralButtonController is left to it: it
// plays the same click itself.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class SoundContainer;
namespace gw {
class Button;
}  // namespace gw

class ButtonClickSound : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ButtonClickSound>& f);

  gw::Ref<SoundContainer> soundContainer;  // the authored sound list (data/SoundContainer.json)

  void PlayFor(const gw::Button& button) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
