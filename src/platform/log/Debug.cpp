/*
 * Every message goes through Emit, which wraps it in a LogLine and hands it to the one sink held
 * by CurrentSink. LogCapture swaps in a sink of its own while it lives and puts the earlier one
 * back at the end, so nested captures must be destroyed in reverse order of creation.
 */
#include "platform/log/Debug.h"

#include <algorithm>
#include <iostream>

namespace gw {
namespace {

bool infoLinesShown = true;

void WriteToStderr(const LogLine& line) {
  if (line.type == LogType::Log && !infoLinesShown) return;
  // Indexed by the enum's value, so the order here must match LogType.
  static constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
  std::cerr << kPrefixes[static_cast<int>(line.type)] << line.message << '\n';
}

Debug::Sink& CurrentSink() {
  // Built on first use, so a sink exists even when another file's static initializer logs first.
  static Debug::Sink sink = WriteToStderr;
  return sink;
}

void Emit(LogType type, std::string_view message) {
  const LogLine line{type, std::string(message)};
  if (CurrentSink()) CurrentSink()(line);
}

}  // namespace

void Debug::Log(std::string_view message) {
  Emit(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
  Emit(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Emit(LogType::Error, message);
}

void Debug::SetInfoLinesShown(bool shown) {
  infoLinesShown = shown;
}

Debug::Sink Debug::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // An empty sink brings back the standard error one instead of silencing the log.
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return previous;
}

LogCapture::LogCapture() {
  // The sink holds `this`, so the capture must stay at one address.
  previous_ = Debug::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text, LogType type) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.type == type && line.message.find(text) != std::string::npos;
  });
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.message.find(text) != std::string::npos;
  }));
}

}  // namespace gw
