// Registers the panel views so that scene files can name them.
#pragma once

namespace ui {
void RegisterPanelTypes();
}  // namespace ui
