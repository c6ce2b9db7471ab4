// A development aid of the play scene (development runs only, --dev), so the floating elements can be seen
// and tried without the game mode that raises them. F2 raises a message above `messageOrigin` (an object in
// the world) and a coin request of `coinValue` from `coinOrigin` (an element on the main canvas); F3 an emoji
// and a critical damage number over `messageOrigin`, a found-item banner and a diamond of `coinValue` rising
// from `messageOrigin`. Coins and diamonds pay out as real ones do (five coins of the value, one diamond).
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw

class UIElementController;

class FloatingElementsDebugKey : public gw::Behaviour {
 public:
  gw::Ref<gw::Transform> messageOrigin;
  gw::Ref<gw::Transform> coinOrigin;
  gw::Ref<UIElementController> controller;  // for the diamond, which has no notification
  std::string message = "Nice move!";
  int coinValue = 10;

  static void Fields(gw::FieldList<FloatingElementsDebugKey>& f);

  // What F2 does.
  void RaiseSamples();
  // What F3 does.
  void RaiseOtherSamples();

 protected:
  void Update() override;
};
