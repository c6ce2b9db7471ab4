// Names of the 32 object layers, so data files can write "layer": "UI" instead of 5. The built-in names
// are there from the start (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5); the game names
// its own layers at start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

class LayerNames {
 public:
  static constexpr int kCount = 32;

  // Throws std::out_of_range for an index outside 0..31.
  static void Set(int layer, std::string name);
  static std::optional<int> Find(std::string_view name);
  // The layer's name, empty when it has none.
  static std::string NameOf(int layer);
};

}  // namespace gw
