/*
 * Joins the recipe groups into one table and serves it as lazily painted sprite library entries,
 * as a list of names, and as bitmaps painted on request. Both painting routes end in PaintRecipe,
 * which starts every icon on a fresh canvas. The table and the name list are function-local
 * statics, built on first use and not changed afterwards, so references and views into them
 * outlive the calls that hand them out.
 */
#include "ui/icons/GameIcons.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "ui/icons/IconCanvas.h"
#include "ui/icons/IconRecipes.h"

namespace gw::icons {
namespace {

const std::vector<IconRecipe>& AllRecipes() {
  static const std::vector<IconRecipe> recipes = [] {
    std::vector<IconRecipe> all;
    for (auto group : {ItemRecipes(), ControlRecipes(), FaceRecipes(), EffectRecipes(), ArrowRecipes()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return recipes;
}

Bitmap PaintRecipe(const IconRecipe& recipe, int pixelSize) {
  IconCanvas canvas(pixelSize);
  recipe.paint(canvas, recipe.variant);
  return canvas.ToBitmap();
}

}  // namespace

void RegisterGameIcons(SpriteLibrary& library, int pixelSize) {
  // A bad size throws here, before anything is replaced, not later at the first lookup.
  IconCanvas::CheckPixelSize(pixelSize);
  // The stored callback refers to the recipe instead of copying it, which relies on the table
  // being static.
  for (const IconRecipe& recipe : AllRecipes())
    library.SetLazy(std::string(recipe.name),
                    [&recipe, pixelSize] { return PaintRecipe(recipe, pixelSize); });
}

std::span<const std::string_view> IconNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const IconRecipe& recipe : AllRecipes()) all.push_back(recipe.name);
    return all;
  }();
  return names;
}

Bitmap RenderIcon(std::string_view name, int pixelSize) {
  const auto& recipes = AllRecipes();
  const auto it =
      std::find_if(recipes.begin(), recipes.end(), [&](const IconRecipe& r) { return r.name == name; });
  if (it == recipes.end()) throw std::invalid_argument("no icon named \"" + std::string(name) + "\"");
  return PaintRecipe(*it, pixelSize);
}

// The direction is used directly as an index, so reordering ArrowRecipes would change which arrow
// each value names.
std::string_view ArrowIconName(int direction) {
  const auto arrows = ArrowRecipes();
  if (direction < 0 || static_cast<size_t>(direction) >= arrows.size()) {
    throw std::out_of_range("no arrow icon for direction " + std::to_string(direction));
  }
  return arrows[static_cast<size_t>(direction)].name;
}

}  // namespace gw::icons
