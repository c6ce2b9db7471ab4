// Makes the canvas components known to data files under their short names ("Canvas", "RectTransform",
// "Image", "TextLabel", "Button", "CanvasGroup"). Call once at start-up, before loading scenes; calling
// it again does nothing new.
#pragma once

namespace gw {

void RegisterUiTypes();

}  // namespace gw
