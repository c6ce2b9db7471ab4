/*
 * Writes named events to the log when logging is on, and turns the saved advertisement counters
 * into milestone events. Both milestone methods read their counter from SaveManager and leave it
 * unchanged, so it must be raised before they are called.
 */
#include "services/tracking/Tracker.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/analytics/AnalyticsService.h"
#include "platform/log/Debug.h"
#include "services/save/SaveManager.h"

namespace Tracking {
namespace {
constexpr std::array kRewardedMilestones{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25};
constexpr std::array kInterMilestones{1, 2, 3, 5, 7, 8, 10, 15, 20, 25, 30, 40};

// "{0}" in the format stands for the count.
std::optional<std::string> Milestone(std::span<const int> milestones, int count, const std::string& format) {
  // Only exact counts match: 8 and 10 are rewarded milestones, 9 yields nothing. Calling twice at
  // the same count sends the event twice.
  if (std::find(milestones.begin(), milestones.end(), count) == milestones.end()) return std::nullopt;
  std::string name = format;
  // The format must contain the placeholder, or replace throws; a count of 10 gives "Watched 10
  // Rewarded Video".
  name.replace(name.find("{0}"), 3, std::to_string(count));
  gw::AnalyticsService::Event(name);
  return name;
}
}  // namespace

void Tracker::Track(const std::string& eventName) {
  Log(eventName);
  SendSocialAppEvent(eventName);
}

// The level is dropped; both overloads log the same text.
void Tracker::Track(const std::string& eventName, int /*level*/) {
  Track(eventName);
}

std::optional<std::string> Tracker::TrackWatchedRewarded() {
  gw::Debug::Log("Tracking Watched Rewarded");
  const int count = Tessaly::SaveManager::SaveManager::I().watchedRewardedCount;
  return Milestone(kRewardedMilestones, count, "Watched {0} Rewarded Video");
}

std::optional<std::string> Tracker::TrackWatchedInterCount() {
  const int count = Tessaly::SaveManager::SaveManager::I().watchedInterCount;
  return Milestone(kInterMilestones, count, "Watched {0} Fullscreen Video");
}

void Tracker::Log(const std::string& eventName) {
  if (logsEnabled) gw::Debug::Log("tracking event " + eventName);
}

void Tracker::SendSocialAppEvent(const std::string& /*eventName*/) {}

}  // namespace Tracking
