// Plain log and warning lines of the engine and the game. Lines go to standard error by default (the
// game shows its plain lines there only when asked to); a test or the headless runner can install a sink
// that receives every line instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class LogType { Log, Warning, Error };

struct LogLine {
  LogType type = LogType::Log;
  std::string message;
};

class Debug {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Replaces the sink; returns the previous one so that it can be restored.
  static Sink SetSink(Sink sink);
  // Whether the default sink (standard error) writes plain log lines; warnings and errors always go.
  static void SetInfoLinesShown(bool shown);
};

// Collects every line while alive (tests read what the game logged), then restores the previous sink.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text, LogType type) const;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Debug::Sink previous_;
};

}  // namespace gw
