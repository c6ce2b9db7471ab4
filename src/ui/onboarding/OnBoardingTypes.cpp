/*
 * Adds the three hint handlers to the component registry, each under a string equal to its class
 * name; content refers to the string, so it must stay when a class is renamed.
 */
#include "ui/onboarding/OnBoardingTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/onboarding/ConvoyOnBoardingHandler.h"
#include "ui/onboarding/RedLightOnBoardingHandler.h"
#include "ui/onboarding/SequentialClickOnBoardingHandler.h"

namespace ui {

void RegisterOnBoardingTypes() {
  gw::RegisterComponent<ConvoyOnBoardingHandler>("ConvoyOnBoardingHandler");
  gw::RegisterComponent<RedLightOnBoardingHandler>("RedLightOnBoardingHandler");
  gw::RegisterComponent<SequentialClickOnBoardingHandler>("SequentialClickOnBoardingHandler");
}

}  // namespace ui
