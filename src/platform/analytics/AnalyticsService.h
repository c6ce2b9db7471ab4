// The analytics service: level started, completed and failed reports with the level number, and named
// events. On the desktop each report is one JSON line appended to analytics.jsonl in the player's data
// folder, flushed at once so a crash loses nothing already reported. Without an output file, reports are
// dropped.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace gw {

class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Appends to `file` from now on (created when missing); nothing: no output.
  static void SetOutput(std::optional<std::filesystem::path> file);
  static const std::optional<std::filesystem::path>& output();

  static void LevelStarted(int level);
  static void LevelCompleted(int level);
  static void LevelFailed(int level);
  static void Event(std::string_view name);
};

}  // namespace gw
