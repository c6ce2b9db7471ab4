/*
 * Registers both audio component types; renaming a string here breaks data files that use the old
 * name.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"

namespace gw {

void RegisterAudioComponents() {
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<AudioListener>("AudioListener");
}

}  // namespace gw
