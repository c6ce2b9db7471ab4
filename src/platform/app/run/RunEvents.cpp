/*
 * Turns events and log lines into one-line JSON and writes them to a single process-wide stream
 * pointer. Emit builds its line with EventLine, while log lines arrive through the sink that
 * RunEventOutput installs and pass through LogLineJson. Both end in WriteLine. RunEventOutput sets
 * and clears the pointer, so its lifetime decides when anything is written.
 */
#include "platform/app/run/RunEvents.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "platform/time/Time.h"

namespace gw {
namespace {

std::ostream*& Output() {
  static std::ostream* out = nullptr;
  return out;
}

// Dereferences the pointer unchecked, so an output must be open: Emit tests enabled() first, and
// the sink is installed only after the pointer is set.
void WriteLine(const std::string& line) {
  std::ostream& out = *Output();
  out << line << '\n';
  out.flush();
}

std::string_view LevelName(LogType type) {
  switch (type) {
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
    case LogType::Log:
      break;
  }
  return "log";
}

void AppendHead(std::string& out, std::string_view type) {
  out += "{\"frame\":";
  out += std::to_string(Time::frameCount());
  out += ",\"type\":\"";
  out += type;
  out += '"';
}

}  // namespace

void RunEventValue::AppendJson(std::string& out) const {
  switch (kind_) {
    case Kind::Text:
      RunEvents::AppendJsonString(out, text_);
      return;
    case Kind::Integer:
      out += std::to_string(integer_);
      return;
    case Kind::Real: {
      if (!std::isfinite(real_)) {  // JSON has no infinities
        out += "null";
        return;
      }
      char buffer[32];
      // Nine significant digits are enough to restore a float exactly, so 0.1f becomes
      // 0.100000001; a double is rounded to them.
      std::snprintf(buffer, sizeof buffer, "%.9g", real_);
      out += buffer;
      return;
    }
    case Kind::Flag:
      out += flag_ ? "true" : "false";
      return;
  }
}

void RunEvents::AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
          out += buffer;
        } else {
          out += c;  // UTF-8 passes through unchanged
        }
    }
  }
  out += '"';
}

std::string RunEvents::EventLine(std::string_view name, std::initializer_list<RunEventField> fields) {
  std::string line;
  AppendHead(line, "event");
  line += ",\"name\":";
  AppendJsonString(line, name);
  for (const RunEventField& field : fields) {
    line += ',';
    AppendJsonString(line, field.key);
    line += ':';
    field.value.AppendJson(line);
  }
  line += '}';
  return line;
}

std::string RunEvents::LogLineJson(const LogLine& logLine) {
  std::string line;
  AppendHead(line, "log");
  line += ",\"level\":\"";
  line += LevelName(logLine.type);
  line += "\",\"text\":";
  AppendJsonString(line, logLine.message);
  line += '}';
  return line;
}

bool RunEvents::enabled() {
  return Output() != nullptr;
}

void RunEvents::Emit(std::string_view name, std::initializer_list<RunEventField> fields) {
  if (!enabled()) return;
  WriteLine(EventLine(name, fields));
}

RunEventOutput::RunEventOutput(std::ostream& out) {
  // Throwing before anything changes leaves the first output working, since a failed constructor
  // runs no destructor.
  if (Output()) throw std::logic_error("run events already have an output");
  Output() = &out;
  previousSink_ = Debug::SetSink([](const LogLine& line) { WriteLine(RunEvents::LogLineJson(line)); });
}

RunEventOutput::~RunEventOutput() {
  // The sink goes back first, so no log line reaches WriteLine once the pointer is null.
  Debug::SetSink(std::move(previousSink_));
  Output() = nullptr;
}

}  // namespace gw
