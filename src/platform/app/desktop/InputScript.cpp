/*
 * Turns a JSON input script into a checked list of steps in frame order. Loading reads the file
 * and hands its text to the parser, which accepts a bare list or an object with steps and
 * quitAfter. A reader that knows the file's name validates each value as it converts it, and a
 * JSON pointer is passed down through the calls so that an error names the exact place. Nothing is
 * repaired or skipped: the first problem found ends the parse with an exception.
 */
#include "platform/app/desktop/InputScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <span>

#include "platform/data/DataFileError.h"
#include "platform/data/DataFileReader.h"
#include "platform/files/RegularFile.h"

namespace gw {

using nlohmann::json;

namespace {

// The members a step may have; kActionKeys holds those of which it needs exactly one. A new action
// has to go into both lists and into the branches of Step.
constexpr std::string_view kStepKeys[] = {"frame", "tap", "tapScreen", "key"};
constexpr std::string_view kActionKeys[] = {"tap", "tapScreen", "key"};
constexpr std::string_view kScriptKeys[] = {"steps", "quitAfter"};

// A member name as a JSON pointer token.
std::string Token(std::string_view key) {
  // Escaping one character at a time keeps the "~" of an inserted "~1" from being escaped again:
  // "a/~b" becomes "a~1~0b".
  std::string token;
  for (const char c : key) {
    if (c == '~')
      token += "~0";
    else if (c == '/')
      token += "~1";
    else
      token += c;
  }
  return token;
}

bool Contains(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The checks and conversions for one file. A conversion either returns a usable value or throws,
// so callers use the result without testing it.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
    throw DataFileError::At(file_, pointer, problem);
  }

  json Parse(std::string_view text) const { return ParseJsonText(file_, text); }

  // Refuses a misspelt member such as "quitafter", which would otherwise be ignored without a
  // word.
  void CheckKeys(const json& object, const std::string& pointer, std::span<const std::string_view> allowed,
                 const char* what) const {
    for (const auto& [key, value] : object.items()) {
      if (!Contains(allowed, key)) Fail(pointer + "/" + Token(key), std::string("unknown member of ") + what);
    }
  }

  int FrameNumber(const json& value, const std::string& pointer) const {
    // 30.0 is refused as well, since the JSON library stores it as a floating-point number.
    if (!value.is_number_integer())
      Fail(pointer, std::string("expected a frame number, got ") + value.type_name());
    // Read wider than int so that a number past its range is noticed instead of narrowed:
    // 3000000000 is refused below.
    const auto number = value.get<long long>();
    if (number < 0 || number > std::numeric_limits<int>::max()) {
      Fail(pointer, "expected a frame number from 0, got " + std::to_string(number));
    }
    return static_cast<int>(number);
  }

  std::string Text(const json& value, const std::string& pointer, const char* expected) const {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      Fail(pointer, std::string("expected ") + expected + ", got " + Describe(value));
    }
    return value.get<std::string>();
  }

  Vector2 Point(const json& value, const std::string& pointer) const {
    // The order of the tests matters: the elements are read only once the value is known to be an
    // array of two.
    const bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (!pair) Fail(pointer, "expected a screen point [x, y] in pixels, got " + Describe(value));
    return {value[0].get<float>(), value[1].get<float>()};
  }

  ScriptStep Step(const json& entry, const std::string& pointer) const {
    if (!entry.is_object()) Fail(pointer, "expected a step object, got " + Describe(entry));
    CheckKeys(entry, pointer, kStepKeys, "a step (frame, tap, tapScreen, key)");
    ScriptStep step;
    step.pointer = pointer;
    if (!entry.contains("frame")) Fail(pointer, "expected a step with a \"frame\", it is missing");
    step.frame = FrameNumber(entry["frame"], pointer + "/frame");
    int actions = 0;
    // Counting all of them, instead of stopping at the first, catches a step with two actions as
    // well as one with none. Once the count is 1, the last else below can only mean "key".
    for (const std::string_view key : kActionKeys) actions += entry.contains(key) ? 1 : 0;
    if (actions != 1) {
      Fail(pointer,
           "expected exactly one of \"tap\", \"tapScreen\" or \"key\", got " + std::to_string(actions));
    }
    if (entry.contains("tap")) {
      step.action = ScriptStep::Action::Tap;
      step.objectPath = Text(entry["tap"], pointer + "/tap", "an object path such as \"Canvas/Button\"");
    } else if (entry.contains("tapScreen")) {
      step.action = ScriptStep::Action::TapScreen;
      step.screenPoint = Point(entry["tapScreen"], pointer + "/tapScreen");
    } else {
      step.action = ScriptStep::Action::Key;
      step.keyName = Text(entry["key"], pointer + "/key", "a key name such as \"F1\" or \"Space\"");
      step.key = KeyCodeFromName(step.keyName);
      // An unknown name is refused while the script loads, not when its frame comes up in the
      // middle of a run.
      if (step.key == KeyCode::None) {
        Fail(pointer + "/key",
             "expected a key name such as \"F1\" or \"Space\", got \"" + step.keyName + "\"");
      }
    }
    return step;
  }

  std::vector<ScriptStep> Steps(const json& list, const std::string& pointer) const {
    if (!list.is_array()) Fail(pointer, "expected a list of steps, got " + Describe(list));
    std::vector<ScriptStep> steps;
    steps.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
      steps.push_back(Step(list[i], pointer + "/" + std::to_string(i)));
    // ScriptPlayer walks the list from front to back, so it has to be in frame order: frames 50,
    // 30, 50 become 30, 50, 50, with the two 50s as they stood in the file. The pointers were made
    // before sorting and still give each step's place in the file.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
    return steps;
  }

  // The form a value takes in an error message: strings in quotes, numbers, booleans and null as
  // JSON, but arrays and objects by type name only, which keeps a large one from filling the
  // message.
  static std::string Describe(const json& value) {
    if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
    if (value.is_array() || value.is_object()) return value.type_name();
    return value.dump();
  }

 private:
  std::string file_;
};

}  // namespace

InputScript InputScript::Parse(std::string file, std::string_view text) {
  // The reader takes its own copy of the name, so file can still be moved into the script below.
  const Reader reader(file);
  const json document = reader.Parse(text);
  InputScript script;
  script.file = std::move(file);
  if (document.is_array()) {
    // The empty pointer is the document itself, so the steps of a bare list are "/0", "/1" and so
    // on, where those in an object are "/steps/0", "/steps/1".
    script.steps = reader.Steps(document, "");
    return script;
  }
  if (!document.is_object()) {
    reader.Fail("", "expected a list of steps or {\"steps\": [...], \"quitAfter\": frames}, got " +
                        Reader::Describe(document));
  }
  reader.CheckKeys(document, "", kScriptKeys, "a script (steps, quitAfter)");
  // Both members are optional: {"quitAfter": 600} is a script without steps that only limits the
  // run.
  if (document.contains("steps")) script.steps = reader.Steps(document["steps"], "/steps");
  if (document.contains("quitAfter"))
    script.quitAfter = reader.FrameNumber(document["quitAfter"], "/quitAfter");
  return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
  const FileText file = ReadRegularFile(path);
  if (file.problem) throw DataFileError(path.string() + ": cannot be read: " + *file.problem);
  return Parse(path.string(), file.text);
}

}  // namespace gw
