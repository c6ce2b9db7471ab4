/*
 * Moves declared fields to and from JSON through the FieldVisitor interface. JsonFieldWriter puts
 * each value where Slot says, and JsonFieldReader gets each value from Take; both use the member
 * named by the field, unless a list is being visited, when the current element stands in for it.
 * Nested records switch the current object and restore it afterwards. The reader does not throw
 * for a mismatch: it keeps the first error, after which further reads do nothing, so its owner has
 * to check error() at the end. WriteJsonText and ReadJsonText handle a single value by wrapping it
 * in a one-member object.
 */
#include "platform/data/JsonFields.h"

#include <nlohmann/json.hpp>

#include <set>
#include <type_traits>

#include "platform/json/JsonText.h"

namespace gw {

using nlohmann::json;

namespace {
// The `visit` callbacks of WriteJsonText and ReadJsonText must use this as their field name,
// because that is where the whole value is kept.
constexpr const char* kWrapperKey = "value";

std::string TypeName(const json& value) {
  return value.type_name();
}

// JSON numbers are held as doubles, so 0.1f is stored as 0.10000000149011612; narrowing that back
// to float gives the same value.
json FloatArray(std::initializer_list<float> values) {
  json array = json::array();
  for (float v : values) array.push_back(v);
  return array;
}
}  // namespace

// ---------------------------------------------------------------- writer

JsonFieldWriter::JsonFieldWriter() : root_(std::make_unique<json>(json::object())), object_(root_.get()) {}
JsonFieldWriter::~JsonFieldWriter() = default;

// The reference is into the writer's own document and ends with the writer.
const json& JsonFieldWriter::result() const {
  return *root_;
}

// A waiting list element is used once and cleared by the exchange, so the next field goes back to
// lookup by name. Otherwise operator[] adds the member, or returns the existing one to be
// overwritten.
json& JsonFieldWriter::Slot(const FieldInfo& info) {
  if (pendingSlot_) return *std::exchange(pendingSlot_, nullptr);
  return (*object_)[info.name];
}

void JsonFieldWriter::Visit(const FieldInfo& info, bool& value) {
  Slot(info) = value;
}
void JsonFieldWriter::Visit(const FieldInfo& info, int& value) {
  Slot(info) = value;
}
void JsonFieldWriter::Visit(const FieldInfo& info, float& value) {
  Slot(info) = value;
}
void JsonFieldWriter::Visit(const FieldInfo& info, double& value) {
  Slot(info) = value;
}
void JsonFieldWriter::Visit(const FieldInfo& info, std::string& value) {
  Slot(info) = value;
}
void JsonFieldWriter::Visit(const FieldInfo& info, Vector2& v) {
  Slot(info) = FloatArray({v.x, v.y});
}
void JsonFieldWriter::Visit(const FieldInfo& info, Vector3& v) {
  Slot(info) = FloatArray({v.x, v.y, v.z});
}
void JsonFieldWriter::Visit(const FieldInfo& info, Vector4& v) {
  Slot(info) = FloatArray({v.x, v.y, v.z, v.w});
}
void JsonFieldWriter::Visit(const FieldInfo& info, Quaternion& q) {
  // Written as three Euler angles, the form the reader's Quaternion overload expects.
  const Vector3 e = q.eulerAngles();
  Slot(info) = FloatArray({e.x, e.y, e.z});
}
void JsonFieldWriter::Visit(const FieldInfo& info, Color& c) {
  Slot(info) = FloatArray({c.r, c.g, c.b, c.a});
}

// The first entry with the current value gives the name, so of two names for one value the earlier
// is written. An enum without names falls through to the plain number, which the reader accepts
// for such enums.
void JsonFieldWriter::VisitEnum(const FieldInfo& info, EnumAccess& value) {
  const long long current = value.get();
  for (const EnumEntry& entry : value.names()) {
    if (entry.value == current) {
      Slot(info) = std::string(entry.name);
      return;
    }
  }
  Slot(info) = current;
}

// The target is not written: the member appears as null, which the reader turns into an empty
// reference.
void JsonFieldWriter::VisitRef(const FieldInfo& info, RefAccess&) {
  Slot(info) = nullptr;
}

void JsonFieldWriter::VisitList(const FieldInfo& info, ListAccess& list) {
  json& array = Slot(info);
  array = json::array();
  // Size the array first: element slots must not move while elements are written into them.
  for (size_t i = 0; i < list.size(); ++i) array.push_back(nullptr);
  for (size_t i = 0; i < list.size(); ++i) {
    // Elements are visited with the list's own FieldInfo, so without this slot each one would be
    // written to the member that has the list's name.
    pendingSlot_ = &array[i];
    list.VisitElement(i, info, *this);
  }
}

void JsonFieldWriter::VisitRecord(const FieldInfo& info, RecordAccess& record) {
  json& object = Slot(info);
  object = json::object();
  // The fields of the record land in the new object while object_ points at it. The outer pointer
  // is put back so that the fields after the record go to the enclosing object again.
  json* outer = std::exchange(object_, &object);
  record.VisitFields(*this);
  object_ = outer;
}

// ---------------------------------------------------------------- reader

struct JsonFieldReader::Frame {
  const json* object = nullptr;
  std::string pointer;
  // Names that were asked for, whether or not the JSON has them; CheckUnknownFields reports keys
  // that are not in here.
  std::set<std::string> seen;
  // Set while a list element is read: the element stands in for the next field.
  const json* element = nullptr;
  std::string elementPointer;
};

JsonFieldReader::JsonFieldReader(const json& object, std::string pointer, JsonReadOptions options)
    : frame_(std::make_unique<Frame>()), options_(std::move(options)) {
  frame_->object = &object;
  frame_->pointer = std::move(pointer);
  // A wrong top-level type is recorded and not thrown. The frame still points at the value, which
  // is why later lookups test is_object() again.
  if (!object.is_object()) Fail(frame_->pointer, "an object", object);
}

JsonFieldReader::~JsonFieldReader() = default;

void JsonFieldReader::Fail(const std::string& pointer, const std::string& expected, const json& got) {
  Fail(pointer, expected, TypeName(got));
}

// Reports the value itself, because the type name "number" would explain nothing when a number is
// merely out of range.
void JsonFieldReader::FailNumber(const std::string& pointer, const std::string& expected, const json& got) {
  Fail(pointer, expected, JsonValueText(got));
}

void JsonFieldReader::Fail(const std::string& pointer, const std::string& expected, const std::string& got) {
  // The first error wins; later ones are often just consequences of it.
  if (error_) return;
  error_ = "at " + (pointer.empty() ? std::string("/") : pointer) + ": expected " + expected + ", got " + got;
}

// Gives the JSON value for the field and its pointer, or null when there is nothing to read.
// Callers treat null as "leave the target alone", so a missing member keeps its current value and
// is not an error.
const json* JsonFieldReader::Take(const FieldInfo& info, std::string& pointer) {
  if (error_) return nullptr;
  Frame& f = *frame_;
  if (f.element) {
    pointer = f.elementPointer;
    // Consumed on first use, so that a second read cannot get the same element again.
    return std::exchange(f.element, nullptr);
  }
  if (!f.object->is_object()) return nullptr;
  f.seen.insert(info.name);
  const auto it = f.object->find(info.name);
  if (it == f.object->end()) return nullptr;
  // The wrapper around a whole value is not part of the reported place.
  const bool wrapper = f.pointer.empty() && info.name == kWrapperKey && f.object->size() == 1;
  pointer = wrapper ? "" : f.pointer + "/" + EscapePointerToken(info.name);
  return &*it;
}

// Has to run after the fields of the current frame were visited, as it depends on `seen`.
// VisitRecord calls it for nested records; for the top level it is up to the owner of the reader.
void JsonFieldReader::CheckUnknownFields() {
  if (error_ || !options_.rejectUnknownFields || !frame_->object->is_object()) return;
  for (const auto& [key, value] : frame_->object->items()) {
    if (!frame_->seen.contains(key)) {
      error_ = "at " + frame_->pointer + "/" + EscapePointerToken(key) + ": unknown field '" + key + "'";
      return;
    }
  }
}

template <typename T>
void JsonFieldReader::ReadScalar(const FieldInfo& info, T& value, std::optional<T> (*convert)(const json&),
                                 const char* expected) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return;
  std::optional<T> converted = convert(*v);
  // bool counts as arithmetic in C++, so it is excluded by hand to get the message with the type
  // name.
  if (!converted)
    return std::is_arithmetic_v<T> && !std::is_same_v<T, bool> ? FailNumber(pointer, expected, *v)
                                                               : Fail(pointer, expected, *v);
  value = std::move(*converted);
}

void JsonFieldReader::Visit(const FieldInfo& info, bool& value) {
  ReadScalar<bool>(
      info, value,
      [](const json& v) { return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt; },
      "a boolean");
}

void JsonFieldReader::Visit(const FieldInfo& info, int& value) {
  // Peek has to come before ReadScalar, whose Take uses up a list element. The text is chosen in
  // advance: 3000000000 is an integer and gets the range message, while 1.5 gets "an integer".
  const json* peeked = Peek(info);
  const char* expected =
      peeked && peeked->is_number_integer() ? "an integer in the 32-bit range" : "an integer";
  ReadScalar<int>(info, value, &JsonInt, expected);
}

void JsonFieldReader::Visit(const FieldInfo& info, float& value) {
  const json* peeked = Peek(info);
  const char* expected = peeked && peeked->is_number() ? "a number in the range of a float" : "a number";
  ReadScalar<float>(info, value, &JsonFloat, expected);
}

void JsonFieldReader::Visit(const FieldInfo& info, double& value) {
  ReadScalar<double>(
      info, value,
      [](const json& v) { return v.is_number() ? std::optional<double>(v.get<double>()) : std::nullopt; },
      "a number");
}

void JsonFieldReader::Visit(const FieldInfo& info, std::string& value) {
  ReadScalar<std::string>(
      info, value,
      [](const json& v) {
        return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
      },
      "a string");
}

// Returns false both for a missing member and after an error. The callers assign only on true, so
// a vector is never left half updated when, say, its third number is bad.
template <size_t N>
bool JsonFieldReader::ReadFloats(const FieldInfo& info, float (&out)[N], const char* expected) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return false;
  if (!v->is_array() || v->size() != N) {
    Fail(pointer, expected, *v);
    return false;
  }
  for (size_t i = 0; i < N; ++i) {
    const json& element = (*v)[i];
    const std::optional<float> number = JsonFloat(element);
    if (!number) {
      FailNumber(pointer + "/" + std::to_string(i),
                 element.is_number() ? "a number in the range of a float" : "a number", element);
      return false;
    }
    out[i] = *number;
  }
  return true;
}

void JsonFieldReader::Visit(const FieldInfo& info, Vector2& value) {
  float f[2];
  if (ReadFloats(info, f, "an array of 2 numbers")) value = {f[0], f[1]};
}

void JsonFieldReader::Visit(const FieldInfo& info, Vector3& value) {
  float f[3];
  if (ReadFloats(info, f, "an array of 3 numbers")) value = {f[0], f[1], f[2]};
}

void JsonFieldReader::Visit(const FieldInfo& info, Vector4& value) {
  float f[4];
  if (ReadFloats(info, f, "an array of 4 numbers")) value = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::Visit(const FieldInfo& info, Quaternion& value) {
  float f[3];
  if (ReadFloats(info, f, "Euler angles as an array of 3 numbers"))
    value = Quaternion::Euler(f[0], f[1], f[2]);
}

// Looks in the same places as Take but neither uses up a list element nor marks the name as seen,
// so a Take must still follow.
const json* JsonFieldReader::Peek(const FieldInfo& info) const {
  if (error_) return nullptr;
  if (frame_->element) return frame_->element;
  if (!frame_->object->is_object()) return nullptr;
  const auto it = frame_->object->find(info.name);
  return it == frame_->object->end() ? nullptr : &*it;
}

void JsonFieldReader::Visit(const FieldInfo& info, Color& value) {
  const json* peeked = Peek(info);
  if (peeked && peeked->is_string()) {
    std::string pointer;
    // Finds what Peek just found, so `v` is not null. The call is still needed to mark the field
    // as seen and to get its pointer.
    const json* v = Take(info, pointer);
    if (auto c = Color::FromHex(v->get<std::string>())) {
      value = *c;
    } else {
      Fail(pointer, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", *v);
    }
    return;
  }
  float f[4];
  if (ReadFloats(info, f, "a colour as [r, g, b, a] or \"#RRGGBB\"")) value = {f[0], f[1], f[2], f[3]};
}

void JsonFieldReader::VisitEnum(const FieldInfo& info, EnumAccess& value) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return;
  const auto names = value.names();
  // Without declared names there is nothing to match, so a plain integer is taken. With names, a
  // number is refused and the string has to match one exactly, including case.
  if (names.empty()) {
    const std::optional<int> number = JsonInt(*v);
    if (!number)
      return FailNumber(pointer, v->is_number_integer() ? "an integer in the 32-bit range" : "an integer",
                        *v);
    value.set(*number);
    return;
  }
  std::string expected = "one of";
  for (const EnumEntry& entry : names) expected += std::string(" \"") + std::string(entry.name) + "\"";
  if (!v->is_string()) return Fail(pointer, expected, *v);
  const std::string name = v->get<std::string>();
  for (const EnumEntry& entry : names) {
    if (entry.name == name) {
      value.set(entry.value);
      return;
    }
  }
  if (!error_) error_ = "at " + pointer + ": expected " + expected + ", got \"" + name + "\"";
}

void JsonFieldReader::VisitRef(const FieldInfo& info, RefAccess& ref) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return;
  // Tested before the resolver, so null is accepted even where references are not allowed.
  if (v->is_null()) {
    ref.reset();
    return;
  }
  if (!options_.resolveRef) {
    error_ = "at " + pointer + ": references are not allowed here";
    return;
  }
  if (auto problem = options_.resolveRef(*v, ref)) error_ = "at " + pointer + ": " + *problem;
}

void JsonFieldReader::VisitList(const FieldInfo& info, ListAccess& list) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return;
  if (!v->is_array()) return Fail(pointer, "an array", *v);
  // The list takes the length of the JSON array, so an empty array empties it.
  list.resize(v->size());
  for (size_t i = 0; i < v->size() && !error_; ++i) {
    frame_->element = &(*v)[i];
    frame_->elementPointer = pointer + "/" + std::to_string(i);
    list.VisitElement(i, info, *this);
    // Cleared in case the visitor did not take the element; otherwise the next field of this frame
    // would read it by mistake. A record element swaps frame_ but restores it, so this is still
    // the list's frame.
    frame_->element = nullptr;
  }
}

void JsonFieldReader::VisitRecord(const FieldInfo& info, RecordAccess& record) {
  std::string pointer;
  const json* v = Take(info, pointer);
  if (!v) return;
  if (!v->is_object()) return Fail(pointer, "an object", *v);
  // The record gets a fresh frame with its own `seen`, so equal field names inside and outside it
  // do not mix. An unknown key "colr" in a record at "/fields/paint" is reported at
  // "/fields/paint/colr".
  auto outer = std::exchange(frame_, std::make_unique<Frame>());
  frame_->object = v;
  frame_->pointer = pointer;
  record.VisitFields(*this);
  CheckUnknownFields();
  frame_ = std::move(outer);
}

// ---------------------------------------------------------------- whole values

std::string WriteJsonText(const std::function<void(FieldVisitor&)>& visit) {
  JsonFieldWriter writer;
  visit(writer);
  // at() throws if `visit` did not write a field with the wrapper's name.
  return writer.result().at(kWrapperKey).dump();
}

std::optional<std::string> ReadJsonText(std::string_view text,
                                        const std::function<void(FieldVisitor&)>& visit,
                                        JsonReadOptions options) {
  // The wrapper lets text such as 5 or [1, 2] pass the reader's demand for an object at the top.
  // Parsing goes straight into its one member.
  json wrapper = json::object();
  if (const auto problem = ParseJson(text, wrapper[kWrapperKey])) return problem->Describe();
  JsonFieldReader reader(wrapper, "", std::move(options));
  visit(reader);
  // Empty on success. Unknown keys inside nested records have been checked by VisitRecord if the
  // options ask for it, and the wrapper has no other member to check.
  return reader.error();
}

}  // namespace gw
