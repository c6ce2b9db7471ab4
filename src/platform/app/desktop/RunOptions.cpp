/*
 * Checks the settings of a run and reduces its possible limits to one frame count. Validation
 * throws at the first setting out of range. It belongs before the bound is computed, because
 * turning seconds into an int relies on the checked upper limit.
 */
#include "platform/app/desktop/RunOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace gw {

std::filesystem::path RunOptions::DefaultAssetsDir() {
  return GW_ASSETS_DIR;
}

namespace {

// Whole numbers in full ("1000000", not "1e+06"); anything else as the stream writes it ("nan", "1e+300").
std::string NumberText(double value) {
  // The size limit keeps the cast within long long.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  std::ostringstream text;
  text << value;
  return text.str();
}

void CheckRange(const char* option, double value, double low, double high, const char* unit) {
  if (value >= low && value <= high) return;  // false for NaN
  throw std::invalid_argument(std::string(option) + ": expected " + unit + " from " + NumberText(low) +
                              " to " + NumberText(high) + ", got " + NumberText(value));
}

}  // namespace

void RunOptions::Validate() const {
  CheckRange("--width", width, 1, kMaxSurfaceSide, "pixels");
  CheckRange("--height", height, 1, kMaxSurfaceSide, "pixels");
  if (frames) CheckRange("--frames", *frames, 0, std::numeric_limits<int>::max(), "a frame count");
  if (seconds) CheckRange("--seconds", *seconds, 0.0, kMaxSeconds, "a finite number of seconds");
}

std::optional<int> RunOptions::FrameBound(std::optional<int> scriptQuitAfter) const {
  std::optional<int> bound = frames;
  const auto tighten = [&bound](int limit) { bound = bound ? std::min(*bound, limit) : limit; };
  // Rounded because the float frame time is slightly more than 1/60: 0.5 seconds comes out just
  // under 30 and would be cut to 29 frames.
  if (seconds) tighten(static_cast<int>(std::lround(*seconds / kHeadlessFrameTime)));
  if (scriptQuitAfter) tighten(*scriptQuitAfter);
  return bound;
}

}  // namespace gw
