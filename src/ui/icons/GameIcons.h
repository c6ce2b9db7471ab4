// The game's own icon set, painted in code on first use: currency, controls, emoji faces, particles,
// UI surfaces and the thirteen route arrows. Icons are square, straight-alpha RGBA on a transparent
// background, registered in the sprite library under their names ("coin", "arrow_ToLeft", ...).
// Painting is deterministic: the same size always gives the same bytes.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/Bitmap.h"

namespace gw {
class SpriteLibrary;
}  // namespace gw

namespace gw::icons {

// Stores every icon under its name, replacing earlier versions, each painted at `pixelSize` x `pixelSize`
// on its first lookup. Throws std::invalid_argument unless 1 <= pixelSize <= 4096.
void RegisterGameIcons(SpriteLibrary& library, int pixelSize = 128);

// Every icon name, in a fixed order (items, controls, faces, effects, arrows).
std::span<const std::string_view> IconNames();

// Paints one icon. Throws std::invalid_argument for an unknown name or a bad size.
Bitmap RenderIcon(std::string_view name, int pixelSize);

// "arrow_ToForward" for direction 0 up to "arrow_ToLeftFromUpCircle" for 12, in the order of the
// path direction values. Throws std::out_of_range for any other value.
std::string_view ArrowIconName(int direction);

}  // namespace gw::icons
