/*
 * Binds each floating behaviour to the string by which data refers to it. The class is given as a
 * template argument, so the concrete headers are all included here.
 */
#include "ui/floating/FloatingTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/floating/CanvasInfoHandler.h"
#include "ui/floating/CoinHandler.h"
#include "ui/floating/DamageIndicatorHandler.h"
#include "ui/floating/DiamondHandler.h"
#include "ui/floating/EmojiHandler.h"
#include "ui/floating/ExperienceHandler.h"
#include "ui/floating/FloatingElementsDebugKey.h"
#include "ui/floating/NotificationHandler.h"
#include "ui/floating/UIElementController.h"

namespace ui {

void RegisterFloatingTypes() {
  // The string is independent of the class name as far as the compiler is concerned: renaming a
  // class must leave its string alone, unless the files that use it change too.
  gw::RegisterComponent<UIElementController>("UIElementController");
  gw::RegisterComponent<NotificationHandler>("NotificationHandler");
  gw::RegisterComponent<CoinHandler>("CoinHandler");
  gw::RegisterComponent<DiamondHandler>("DiamondHandler");
  gw::RegisterComponent<ExperienceHandler>("ExperienceHandler");
  gw::RegisterComponent<DamageIndicatorHandler>("DamageIndicatorHandler");
  gw::RegisterComponent<CanvasInfoHandler>("CanvasInfoHandler");
  gw::RegisterComponent<EmojiHandler>("EmojiHandler");
  gw::RegisterComponent<FloatingElementsDebugKey>("FloatingElementsDebugKey");
}

}  // namespace ui
