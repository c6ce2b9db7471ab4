// Makes the animation components known to data files under their short names ("Animator"). Call once at
// start-up, before loading scenes; calling it again does nothing new.
#pragma once

namespace gw {

void RegisterAnimTypes();

}  // namespace gw
