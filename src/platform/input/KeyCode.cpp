/*
 * Converts between key names and KeyCode values through one name table indexed by the enum value.
 * The same table, paired with its numbers at compile time, is what EnumNames hands out. A new or
 * moved key has to change the enum and the table at the same place, because position alone ties a
 * name to its key.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gw {

namespace {

// Canonical names in enum order.
// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "BackQuote",
    "Comma", "Period", "Slash"};
// clang-format on

static_assert(kNames.back() == "Slash", "one name per key, in enum order");

constexpr std::array<EnumEntry, kKeyCodeCount> MakeEntries() {
  std::array<EnumEntry, kKeyCodeCount> entries{};
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {static_cast<long long>(i), kNames[i]};
  return entries;
}

constexpr std::array<EnumEntry, kKeyCodeCount> kEntries = MakeEntries();

// Holds only inside a run of consecutive enum values, such as A to Z or Alpha0 to Alpha9.
KeyCode Offset(KeyCode first, int offset) {
  return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // The cast is needed because isalpha is undefined for negative char values. For "d" the offset
    // is 'D' - 'A' = 3, which leads from KeyCode::A to KeyCode::D.
    if (std::isalpha(static_cast<unsigned char>(c))) {
      return Offset(KeyCode::A, std::toupper(static_cast<unsigned char>(c)) - 'A');
    }
    if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
  }
  const auto* it = std::find(kNames.begin(), kNames.end(), name);
  if (it == kNames.end() || it == kNames.begin()) return KeyCode::None;
  return static_cast<KeyCode>(it - kNames.begin());
}

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  // KeyCode::Count equals the table size, so it falls back to "None" as well.
  return index < kNames.size() ? kNames[index] : kNames[0];
}

std::span<const EnumEntry> EnumNames<KeyCode>::Get() {
  // kEntries lasts as long as the program, so the span stays valid.
  return kEntries;
}

}  // namespace gw
