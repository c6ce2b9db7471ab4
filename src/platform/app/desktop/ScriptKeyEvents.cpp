/*
 * Looks up a step's key name in SDL and queues its press and then its release, giving up at the
 * first failure.
 */
#include "platform/app/desktop/ScriptKeyEvents.h"

#include <SDL.h>

namespace gw {

bool PushScriptKeyEvents(const ScriptStep& step) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(step.keyName.c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event event{};
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  // SDL copies an event when it is pushed, so one struct serves for both.
  for (const Uint32 type : {static_cast<Uint32>(SDL_KEYDOWN), static_cast<Uint32>(SDL_KEYUP)}) {
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    if (SDL_PushEvent(&event) < 0) return false;
  }
  return true;
}

}  // namespace gw
