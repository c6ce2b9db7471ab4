// Registers the win screen's behaviours so that scene files can name them.
#pragma once

namespace ui {
void RegisterWinTypes();
}  // namespace ui
