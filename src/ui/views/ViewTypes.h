// Registers the view-switching types so that scene files can name them.
#pragma once

namespace ui {
void RegisterViewTypes();
}  // namespace ui
