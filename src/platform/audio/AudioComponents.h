// Makes the audio components known to data files under their short names ("AudioSource",
// "AudioListener"); the game calls it once at start-up, before loading scenes.
#pragma once

namespace gw {

void RegisterAudioComponents();

}  // namespace gw
