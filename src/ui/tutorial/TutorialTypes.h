// Registers the tutorial behaviours so that scene files can name them.
#pragma once

namespace ui {
void RegisterTutorialTypes();
}  // namespace ui
