// The run's outcome channel for scripts, replays and tests: game code reports what happened ("win",
// "lose", "level_started") with a few key/value fields, and when the run was started with --events each
// report becomes one JSON line on standard output, next to the log lines, which are routed the same way:
//   {"frame":120,"type":"event","name":"win","level":3}
//   {"frame":121,"type":"log","level":"warning","text":"There is no target point for area => A"}
// With no output open, Emit does nothing and costs next to nothing, so game code calls it freely.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/log/Debug.h"

namespace gw {

// A field value: text, a whole number, a real number or a flag.
class RunEventValue {
 public:
  enum class Kind { Text, Integer, Real, Flag };

  RunEventValue(std::string_view text) : kind_(Kind::Text), text_(text) {}    // NOLINT: reads as a literal
  RunEventValue(const char* text) : kind_(Kind::Text), text_(text) {}         // NOLINT
  RunEventValue(const std::string& text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  RunEventValue(int value) : kind_(Kind::Integer), integer_(value) {}         // NOLINT
  RunEventValue(long value) : kind_(Kind::Integer), integer_(value) {}        // NOLINT
  RunEventValue(long long value) : kind_(Kind::Integer), integer_(value) {}   // NOLINT
  RunEventValue(unsigned value) : kind_(Kind::Integer), integer_(value) {}    // NOLINT
  RunEventValue(unsigned long value)                                          // NOLINT
      : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}
  RunEventValue(float value) : kind_(Kind::Real), real_(value) {}   // NOLINT
  RunEventValue(double value) : kind_(Kind::Real), real_(value) {}  // NOLINT
  RunEventValue(bool value) : kind_(Kind::Flag), flag_(value) {}    // NOLINT

  // Appends the value as JSON.
  void AppendJson(std::string& out) const;

 private:
  Kind kind_;
  std::string_view text_;
  long long integer_ = 0;
  double real_ = 0.0;
  bool flag_ = false;
};

struct RunEventField {
  std::string_view key;
  RunEventValue value;
};

class RunEvents {
 public:
  // Reports an outcome; "frame", "type" and "name" are written first, so fields should use other keys.
  static void Emit(std::string_view name, std::initializer_list<RunEventField> fields = {});
  static bool enabled();

  // Appends `text` to `out` as a quoted JSON string.
  static void AppendJsonString(std::string& out, std::string_view text);
  // The JSON line (without the newline) for an event or a log line at the current frame.
  static std::string EventLine(std::string_view name, std::initializer_list<RunEventField> fields);
  static std::string LogLineJson(const LogLine& line);
};

// While alive, events and every log line go to `out` as JSON lines (flushed per line, so a reader sees
// them as they happen); the previous log sink comes back afterwards. One output at a time.
class RunEventOutput {
 public:
  explicit RunEventOutput(std::ostream& out);
  ~RunEventOutput();
  RunEventOutput(const RunEventOutput&) = delete;
  RunEventOutput& operator=(const RunEventOutput&) = delete;

 private:
  Debug::Sink previousSink_;
};

}  // namespace gw
