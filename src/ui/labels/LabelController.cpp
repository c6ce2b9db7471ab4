/*
 * Turns a value into text, stores it in labelName and hands it to the label when one is set.
 */
#include "ui/labels/LabelController.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/ui/TextLabel.h"

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}  // namespace

void LabelController::Fields(gw::FieldList<LabelController>& f) {
  f.field("labelName", &LabelController::labelName);
  f.field("label", &LabelController::label);
}

void LabelController::SetLabel(LabelType labelType, int value) {
  std::string text;
  switch (labelType) {
    case LabelType::Number:
      text = std::to_string(value);
      break;
    case LabelType::Char:
      text = std::string(1, ExtractAlphabet(value));
      break;
    default:
      throw std::out_of_range("labelType: " + std::to_string(static_cast<int32_t>(labelType)) +
                              " is not a label type (Char or Number)");
  }
  // A throw above leaves the old text in place, as nothing is stored before this line; the copy
  // comes first because the next line moves text away.
  labelName = text;
  if (label) label->SetText(std::move(text));
}

char LabelController::ExtractAlphabet(int number) {
  if (number < 0) return ' ';
  // 26 and up stay on Z, so the index below never leaves the alphabet.
  if (number >= static_cast<int>(kAlphabet.size())) return kAlphabet.back();
  return kAlphabet[static_cast<size_t>(number)];
}
