// Arrays to and from JSON text for the level builder. A bare array cannot be a document of its own here, so
// it travels wrapped as an object with one member, `Items`: `{"Items": [...]}`. Element types are anything
// the field declarations can write (plain values and declared records such as LevelData); the text is
// produced and read by the engine's JSON layer.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonFields.h"
#include "platform/scene/Fields.h"

namespace Vellmark::LevelBuilder {

class JsonHelper {
 public:
  template <typename T>
  struct Wrapper {
    std::vector<T> Items;

    static void Fields(gw::FieldList<Wrapper>& f) { f.field("Items", &Wrapper::Items); }
  };

  // The `Items` of a wrapped array; an object without `Items` holds none. Text that is not JSON, or not an
  // object of that shape (unknown members included), is a std::invalid_argument naming the problem.
  template <typename T>
  static std::vector<T> FromJson(std::string_view json) {
    Wrapper<T> wrapper;
    if (auto problem = gw::FromJsonText(json, wrapper, {.rejectUnknownFields = true, .resolveRef = nullptr}))
      throw std::invalid_argument("JsonHelper::FromJson: " + *problem);
    return std::move(wrapper.Items);
  }

  template <typename T>
  static std::string ToJson(const std::vector<T>& array) {
    Wrapper<T> wrapper{array};
    return gw::ToJsonText(wrapper);
  }
};

}  // namespace Vellmark::LevelBuilder
