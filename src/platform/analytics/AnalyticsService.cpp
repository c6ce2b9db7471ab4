/*
 * Turns each report into one JSON object and appends it as a line to the chosen file. Level
 * reports and named events all end in Append, which adds the time and takes the path from Output,
 * the one piece of shared state. Until SetOutput gives a path, Append returns before doing
 * anything.
 */
#include "platform/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

#include "platform/log/Debug.h"

namespace gw {
namespace {
std::optional<std::filesystem::path>& Output() {
  static std::optional<std::filesystem::path> output;
  return output;
}

void Append(nlohmann::json line) {
  if (!Output()) return;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  // Opened anew for each report, so a path changed by SetOutput applies from the next line on.
  std::ofstream out(*Output(), std::ios::app);
  out << line.dump() << '\n';
  out.flush();
  if (!out) Debug::LogWarning("Cannot write analytics to " + Output()->string());
}

void LevelEvent(const char* event, int level) {
  Append({{"event", event}, {"level", level}});
}
}  // namespace

void AnalyticsService::SetOutput(std::optional<std::filesystem::path> file) {
  Output() = std::move(file);
}
const std::optional<std::filesystem::path>& AnalyticsService::output() {
  return Output();
}

void AnalyticsService::LevelStarted(int level) {
  LevelEvent("level_started", level);
}
void AnalyticsService::LevelCompleted(int level) {
  LevelEvent("level_completed", level);
}
void AnalyticsService::LevelFailed(int level) {
  LevelEvent("level_failed", level);
}
void AnalyticsService::Event(std::string_view name) {
  Append({{"event", std::string(name)}});
}

}  // namespace gw
