// A development aid of the play scene: pressing F2 raises a message above `messageOrigin` (an object in
// the world) and a coin request of `coinValue` from `coinOrigin` (an element on the main canvas), so the
// floating elements can be seen and tried without the game mode that raises them. The coins pay out as
// real coins do (five times the value).
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Transform;
}  // namespace gw

class FloatingElementsDebugKey : public gw::Behaviour {
 public:
  gw::Ref<gw::Transform> messageOrigin;
  gw::Ref<gw::Transform> coinOrigin;
  std::string message = "Nice move!";
  int coinValue = 10;

  static void Fields(gw::FieldList<FloatingElementsDebugKey>& f);

  // What F2 does.
  void RaiseSamples();

 protected:
  void Update() override;
};
