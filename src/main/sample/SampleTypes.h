// What the sample scene needs beyond the platform: its behaviour, registered for data files as
// "SampleLabelButton", and the game's icon set in the sprite library (the sample shows the coin).
#pragma once

namespace gw::sample {

// Safe to call more than once.
void RegisterSampleContent();

}  // namespace gw::sample
