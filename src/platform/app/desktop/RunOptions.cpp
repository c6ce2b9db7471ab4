#include "platform/app/desktop/RunOptions.h"

#include <algorithm>
#include <cmath>

namespace gw {

std::filesystem::path RunOptions::DefaultAssetsDir() {
  return GW_ASSETS_DIR;
}

std::optional<int> RunOptions::FrameBound(std::optional<int> scriptQuitAfter) const {
  std::optional<int> bound = frames;
  const auto tighten = [&bound](int limit) { bound = bound ? std::min(*bound, limit) : limit; };
  if (seconds) tighten(static_cast<int>(std::lround(*seconds / kHeadlessFrameTime)));
  if (scriptQuitAfter) tighten(*scriptQuitAfter);
  return bound;
}

}  // namespace gw
