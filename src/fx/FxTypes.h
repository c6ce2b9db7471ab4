// Registers the sound, haptics and effect types so that scene and data files can name them.
#pragma once

namespace fx {
void RegisterFxTypes();
}  // namespace fx
