// A text label that shows either a number or a letter of the alphabet (A for 0 up to Z for 25; a space
// below 0, Z above 25), for lettered or numbered markers.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class TextLabel;
}  // namespace gw

enum class LabelType : int32_t { Char = 0, Number = 1 };

template <>
struct gw::EnumNames<LabelType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Char"}, {1, "Number"}};
    return kNames;
  }
};

class LabelController : public gw::Behaviour {
 public:
  std::string labelName;  // the text last shown
  gw::Ref<gw::TextLabel> label;

  static void Fields(gw::FieldList<LabelController>& f);

  // Shows `value` in decimal (Number) or as ExtractAlphabet(value) (Char). Throws std::out_of_range
  // naming "labelType" for any other label type, and then changes nothing.
  void SetLabel(LabelType labelType, int value);
  static char ExtractAlphabet(int number);
};
