// The enumerations of the traffic game: the thirteen arrow directions a convoy's leading car shows,
// and the colour, kind and emoji of a car. Written by name in level and template files.
#pragma once

#include <span>

#include "platform/scene/Fields.h"

// The values double as positions: a car's 13 arrow objects stand in this order, so renumbering an
// entry would pair it with another arrow.
enum class InitPathIndicatorDirection {
  ToForward = 0,
  ToLeft = 1,
  ToRight = 2,
  ToRightBack = 3,
  ToLeftBack = 4,
  ToLeftThenRight = 5,
  ToRightThenLeft = 6,
  ToRightFromCircle = 7,
  ToLeftFromCircle = 8,
  ToDownCircleFromRight = 9,
  ToDownCircleFromLeft = 10,
  ToRightFromUpCircle = 11,
  ToLeftFromUpCircle = 12,
};
// Kept by hand as the last value plus one: ToLeftFromUpCircle = 12 gives 13.
inline constexpr int kPathIndicatorDirectionCount = 13;

// ColorBlindCues::LetterOf uses the value as an index into its nine letters, so Pink = 2 gets the
// third, "P". A new colour needs a letter there too.
enum class ColorType {
  Blue = 0,
  Green = 1,
  Pink = 2,
  Red = 3,
  White = 4,
  Orange = 5,
  NavyBlue = 6,
  Purple = 7,
  Yellow = 8
};
// RoofOf in ColorBlindCues.cpp places a mark by kind; a kind without its own case there gets the
// car's measures.
enum class VehicleType { Car = 0, Bus = 1, Truck = 2 };
enum class EmojiType { Happy = 0, Sad = 1 };

// The numbers are written out a second time here, so an enumerator that is added or renumbered
// needs the same change in this table.
template <>
struct gw::EnumNames<InitPathIndicatorDirection> {
  static std::span<const gw::EnumEntry> Get() {
    // Static storage keeps the returned span valid after Get returns.
    static constexpr gw::EnumEntry kNames[] = {{0, "ToForward"},
                                               {1, "ToLeft"},
                                               {2, "ToRight"},
                                               {3, "ToRightBack"},
                                               {4, "ToLeftBack"},
                                               {5, "ToLeftThenRight"},
                                               {6, "ToRightThenLeft"},
                                               {7, "ToRightFromCircle"},
                                               {8, "ToLeftFromCircle"},
                                               {9, "ToDownCircleFromRight"},
                                               {10, "ToDownCircleFromLeft"},
                                               {11, "ToRightFromUpCircle"},
                                               {12, "ToLeftFromUpCircle"}};
    return kNames;
  }
};

// Files hold these strings, so renaming one cuts off the files that already use it.
template <>
struct gw::EnumNames<ColorType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Blue"},     {1, "Green"},  {2, "Pink"},
                                               {3, "Red"},      {4, "White"},  {5, "Orange"},
                                               {6, "NavyBlue"}, {7, "Purple"}, {8, "Yellow"}};
    return kNames;
  }
};

template <>
struct gw::EnumNames<VehicleType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Car"}, {1, "Bus"}, {2, "Truck"}};
    return kNames;
  }
};

template <>
struct gw::EnumNames<EmojiType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Happy"}, {1, "Sad"}};
    return kNames;
  }
};
