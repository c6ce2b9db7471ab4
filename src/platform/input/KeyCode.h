// Keyboard keys as the game names them. Scripts and data files name keys by text ("Space", "Escape",
// "F1", "A".."Z", "Alpha0".."Alpha9" or just "0".."9", "LeftArrow", ...); KeyCodeFromName turns the text
// into a key and KeyCodeName gives the canonical name back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/scene/Fields.h"

namespace gw {

// clang-format off
enum class KeyCode : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
  Count  // number of keys, not a key
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key a name stands for, KeyCode::None for an unknown name. Single letters match in either case;
// other names are exact.
KeyCode KeyCodeFromName(std::string_view name);
// Canonical name of a key ("Alpha0", "LeftArrow"); "None" for None and out-of-range values.
std::string_view KeyCodeName(KeyCode key);

template <>
struct EnumNames<KeyCode> {
  static std::span<const EnumEntry> Get();
};

}  // namespace gw
