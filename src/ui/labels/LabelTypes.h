// Registers the label and fill-bar behaviours so that scene and template files can name them.
#pragma once

namespace ui {
void RegisterLabelTypes();
}  // namespace ui
