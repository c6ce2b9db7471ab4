// The painters behind the named icons, grouped by kind. Each recipe paints one icon into a fresh
// canvas; `variant` lets one painter serve a family (faces, arrows). Internal to the icon set.
#pragma once

#include <span>
#include <string_view>

namespace gw::icons {
class IconCanvas;
}  // namespace gw::icons

namespace gw::icons {

struct IconRecipe {
  std::string_view name;
  void (*paint)(IconCanvas& canvas, int variant);
  int variant = 0;
};

std::span<const IconRecipe> ItemRecipes();     // coin, diamond, stars, badge, key, padlocks
std::span<const IconRecipe> ControlRecipes();  // settings, sound, vibration, close, play, retry, hands
std::span<const IconRecipe> FaceRecipes();     // emoji and success faces
std::span<const IconRecipe> EffectRecipes();   // particles, panels and bars
std::span<const IconRecipe> ArrowRecipes();    // the direction arrows, in direction order

}  // namespace gw::icons
