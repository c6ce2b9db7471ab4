// Registers the onboarding hint behaviours with the data files, so level content can place them by name.
#pragma once

namespace ui {

void RegisterOnBoardingTypes();

}  // namespace ui
