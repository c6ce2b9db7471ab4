/*
 * Generates the text ids of palette items and declares the fields by which palettes are stored.
 */
#include "flow/level/Palette.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstdint>
#include <random>

namespace Vellmark::LevelBuilder {

std::string NewGuidText() {
  // One engine per thread, seeded on that thread's first call, so no lock is needed.
  thread_local std::mt19937_64 engine{std::random_device{}()};
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 8) {
    const uint64_t word = engine();
    // Splits each 64-bit word into eight bytes, lowest first; two words fill all 16.
    for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  // Keeps the low four bits and sets the high ones to 4: 0xA7 becomes 0x47.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // Sets the top two bits to binary 10: 0xF3 becomes 0xB3, so this digit is 8, 9, a or b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes group the 32 digits as 8-4-4-4-12, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace Vellmark::LevelBuilder

void Vellmark::LevelBuilder::PaletteItem::Fields(gw::FieldList<PaletteItem>& f) {
  f.field("name", &PaletteItem::name);
  f.field("id", &PaletteItem::id);
  f.field("color", &PaletteItem::color);
  f.field("prefab", &PaletteItem::prefab);
  f.field("offset2D", &PaletteItem::offset2D);
  f.field("offset3D", &PaletteItem::offset3D);
  f.field("parentName", &PaletteItem::parentName);
}

void Vellmark::LevelBuilder::Palette::Fields(gw::FieldList<Palette>& f) {
  f.field("items", &Palette::items);
}
