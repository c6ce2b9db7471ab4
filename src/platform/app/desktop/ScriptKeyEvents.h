// How the window app plays a script's key step: as a press and a release in SDL's event queue, read by the
// next event pump like a real key, so that whatever hears real keys first (the development menu and its
// F1) hears the script's too.
#pragma once

#include "platform/app/desktop/InputScript.h"

namespace gw {

// False when SDL has no key of the step's name or the queue refuses the events (the step then goes to the
// input feed directly).
bool PushScriptKeyEvents(const ScriptStep& step);

}  // namespace gw
