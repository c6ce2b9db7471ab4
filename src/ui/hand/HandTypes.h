// Registers the hand cursor behaviour so that scene and template files can name it ("MouseTrackerHand").
#pragma once

namespace ui {

void RegisterHandTypes();

}  // namespace ui
