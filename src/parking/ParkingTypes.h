// Registers the grid parking mode's behaviours and data assets, so scenes, templates and levels can name
// them.
#pragma once

namespace parking {

void RegisterParkingTypes();

}  // namespace parking
