// Short number texts for the currency labels: 1500 → "$1.5k", 1500000 → "$2m". Always written with a
// decimal point, whatever the locale of the machine.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class AbbrevationUtility {
 public:
  AbbrevationUtility() = delete;

  static inline const std::map<int64_t, std::string> abbrevations = {
      {1000, "k"}, {1000000, "m"}, {1000000000, "b"}, {1000000000000, "t"}};

  // "$" + the number over the largest threshold it reaches, with one decimal unless the number is a
  // whole multiple of 1000, + the suffix; below 1000 the whole number. Rounds halves away from zero.
  static std::string AbbreviateNumber(float number);
  // The number over the largest threshold it reaches with two decimals and "," between thousands, + the
  // suffix; below 1000 the number alone ("1.50k", "999.00").
  static std::string AbbreviateIntNumber(float number);
};
