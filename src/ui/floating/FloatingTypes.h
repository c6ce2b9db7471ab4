// Registers the floating interface elements' behaviours so that scene and template files can name them.
#pragma once

namespace ui {
void RegisterFloatingTypes();
}  // namespace ui
