// Declared fields to and from JSON. The writer turns any declared record, component or plain value into
// JSON; the reader fills one from JSON, strictly: a wrong type, a number the field's type cannot hold (an
// int field given 3.5 or 1e20, a float field given 1e300) or an unknown field is an error that names the
// place in the document (a JSON pointer), what was expected and what was found. Text is parsed by
// ParseJson, so a number no double holds (1e999) is such an error too, never an exception. Vectors are arrays
// ([x, y, z]), rotations are Euler angles in degrees, colours are [r, g, b, a] or "#RRGGBB(AA)", enums are
// names.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Fields.h"

namespace gw {

// Resolves a reference written in a file ({"ref": "id"} and the like) into the handle; returns an error
// text when it cannot.
using RefResolver = std::function<std::optional<std::string>(const nlohmann::json& value, RefAccess& ref)>;

struct JsonReadOptions {
  bool rejectUnknownFields = true;
  RefResolver resolveRef;  // null: references are not allowed
};

// Writes visited fields into a JSON object.
class JsonFieldWriter final : public FieldVisitor {
 public:
  JsonFieldWriter();
  ~JsonFieldWriter() override;
  const nlohmann::json& result() const;

  void Visit(const FieldInfo& info, bool& value) override;
  void Visit(const FieldInfo& info, int& value) override;
  void Visit(const FieldInfo& info, float& value) override;
  void Visit(const FieldInfo& info, double& value) override;
  void Visit(const FieldInfo& info, std::string& value) override;
  void Visit(const FieldInfo& info, Vector2& value) override;
  void Visit(const FieldInfo& info, Vector3& value) override;
  void Visit(const FieldInfo& info, Vector4& value) override;
  void Visit(const FieldInfo& info, Quaternion& value) override;
  void Visit(const FieldInfo& info, Color& value) override;
  void VisitEnum(const FieldInfo& info, EnumAccess& value) override;
  void VisitRef(const FieldInfo& info, RefAccess& ref) override;
  void VisitList(const FieldInfo& info, ListAccess& list) override;
  void VisitRecord(const FieldInfo& info, RecordAccess& record) override;

 private:
  nlohmann::json& Slot(const FieldInfo& info);

  std::unique_ptr<nlohmann::json> root_;
  nlohmann::json* object_;
  nlohmann::json* pendingSlot_ = nullptr;
};

// Reads visited fields from a JSON object; the first problem stops reading and is kept in error().
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const nlohmann::json& object, std::string pointer, JsonReadOptions options = {});
  ~JsonFieldReader() override;

  // Call after visiting: reports fields of the object that nothing declared.
  void CheckUnknownFields();
  const std::optional<std::string>& error() const { return error_; }

  void Visit(const FieldInfo& info, bool& value) override;
  void Visit(const FieldInfo& info, int& value) override;
  void Visit(const FieldInfo& info, float& value) override;
  void Visit(const FieldInfo& info, double& value) override;
  void Visit(const FieldInfo& info, std::string& value) override;
  void Visit(const FieldInfo& info, Vector2& value) override;
  void Visit(const FieldInfo& info, Vector3& value) override;
  void Visit(const FieldInfo& info, Vector4& value) override;
  void Visit(const FieldInfo& info, Quaternion& value) override;
  void Visit(const FieldInfo& info, Color& value) override;
  void VisitEnum(const FieldInfo& info, EnumAccess& value) override;
  void VisitRef(const FieldInfo& info, RefAccess& ref) override;
  void VisitList(const FieldInfo& info, ListAccess& list) override;
  void VisitRecord(const FieldInfo& info, RecordAccess& record) override;

 private:
  struct Frame;
  // The value for a field, or null when the field is absent (it keeps its default) or reading stopped.
  const nlohmann::json* Take(const FieldInfo& info, std::string& pointer);
  const nlohmann::json* Peek(const FieldInfo& info) const;
  void Fail(const std::string& pointer, const std::string& expected, const nlohmann::json& got);
  // For a field that wants a number: a number is shown as written ("got 3.5"), another value by its type.
  void FailNumber(const std::string& pointer, const std::string& expected, const nlohmann::json& got);
  void Fail(const std::string& pointer, const std::string& expected, const std::string& got);
  template <typename T>
  void ReadScalar(const FieldInfo& info, T& value, std::optional<T> (*convert)(const nlohmann::json&),
                  const char* expected);
  template <size_t N>
  bool ReadFloats(const FieldInfo& info, float (&out)[N], const char* expected);

  std::unique_ptr<Frame> frame_;
  JsonReadOptions options_;
  std::optional<std::string> error_;
};

// Whole values (a plain value or a declared record) to and from JSON text, as saved records are stored.
// `visit` hands the visitor the value as a field named "value".
std::string WriteJsonText(const std::function<void(FieldVisitor&)>& visit);
std::optional<std::string> ReadJsonText(std::string_view text,
                                        const std::function<void(FieldVisitor&)>& visit,
                                        JsonReadOptions options);

template <typename T>
std::string ToJsonText(T& value) {
  return WriteJsonText([&](FieldVisitor& v) { VisitValue(v, FieldInfo{"value"}, value); });
}

// Fills `value` from `text`; returns the problem when the text is malformed or of the wrong shape, leaving
// `value` as it was.
template <typename T>
std::optional<std::string> FromJsonText(std::string_view text, T& value, JsonReadOptions options = {}) {
  T candidate = value;
  auto problem = ReadJsonText(
      text, [&](FieldVisitor& v) { VisitValue(v, FieldInfo{"value"}, candidate); }, std::move(options));
  if (!problem) value = std::move(candidate);
  return problem;
}

}  // namespace gw
