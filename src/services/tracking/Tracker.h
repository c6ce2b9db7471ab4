// The tracking facade: named events written to the log when enabled, and the watched-advertisement
// milestones of the saved counters. Milestone names go to the analytics service as named events; the
// social app-events hook does nothing on the desktop.
#pragma once

#include <optional>
#include <string>

#include "core/singleton/Singleton.h"

namespace Tracking {

class Tracker : public Tessaly::Core::Singleton<Tracker> {
 public:
  bool logsEnabled = false;

  static void Fields(gw::FieldList<Tracker>& f) { f.field("logsEnabled", &Tracker::logsEnabled); }

  void Track(const std::string& eventName);
  void Track(const std::string& eventName, int level);
  // Each returns the milestone name it formed, if the counter stands on a milestone.
  std::optional<std::string> TrackWatchedRewarded();
  std::optional<std::string> TrackWatchedInterCount();

 private:
  void Log(const std::string& eventName);
  void SendSocialAppEvent(const std::string& eventName);
};

}  // namespace Tracking
