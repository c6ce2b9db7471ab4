// Registers the parking mode's flow types (its progress, level list, referee, level builder and the menu's
// starter) so that scene and data files can name them.
#pragma once

namespace flow {
void RegisterParkingTypes();
}  // namespace flow
