// Registers the parking mode's views (its game panel and win screen) so that scene files can name them.
#pragma once

namespace ui {
void RegisterParkingViewTypes();
}  // namespace ui
