#include "ui/panels/AbbrevationUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

struct Abbreviated {
  double value;
  const std::string* suffix;  // null below the smallest threshold
};

Abbreviated Abbreviate(float number) {
  for (auto it = AbbrevationUtility::abbrevations.rbegin(); it != AbbrevationUtility::abbrevations.rend();
       ++it) {
    if (std::fabs(number) >= static_cast<float>(it->first)) {
      return {static_cast<double>(number / static_cast<float>(it->first)), &it->second};
    }
  }
  return {static_cast<double>(number), nullptr};
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// A number as its seven significant digits (all a float carries): sign, digits d0..d6 and the power of ten
// of d0.
struct Decimal {
  bool negative;
  std::string digits;
  int exponent;
};

Decimal ToDecimal(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific, 6);
  const std::string scientific(text, result.ptr);  // "-d.dddddde±XX"
  const bool negative = scientific.front() == '-';
  const size_t first = negative ? 1 : 0;
  const size_t e = scientific.find('e');
  return {negative, scientific.substr(first, 1) + scientific.substr(first + 2, e - first - 2),
          std::atoi(scientific.c_str() + e + 1)};
}

// Drops the last `count` digits (appends zeros for a negative count), rounding halves away from zero.
std::string DropDigits(std::string digits, int count) {
  if (count <= 0) return digits.append(static_cast<size_t>(-count), '0');
  if (count > static_cast<int>(digits.size())) return "0";
  const bool roundUp = digits[digits.size() - static_cast<size_t>(count)] >= '5';
  digits.resize(digits.size() - static_cast<size_t>(count));
  if (digits.empty()) digits = "0";
  if (roundUp) Increment(digits);
  return digits;
}

// "1250" with 2 decimals → "12.50"; "5" with 2 → "0.05".
std::string PlacePoint(std::string digits, int decimals) {
  const size_t places = static_cast<size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const size_t integerDigits = digits.size() - places;
  digits.erase(0, std::min(digits.find_first_not_of('0'), integerDigits - 1));
  if (places == 0) return digits;
  return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

// `value` with `decimals` decimals, rounded as the currency labels expect: first to the seven significant
// digits a float carries (so 1.05f reads as 1.05, not 1.0499999), then halves away from zero. Built from
// digits alone, so no locale can turn the point into a comma.
std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::to_string(value);
  const Decimal decimal = ToDecimal(value);
  const std::string digits = DropDigits(decimal.digits, 6 - decimal.exponent - decimals);
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  const std::string text = PlacePoint(digits, decimals);
  return decimal.negative && !isZero ? "-" + text : text;
}

// "1234567.89" → "1,234,567.89".
std::string GroupThousands(const std::string& number) {
  const size_t digitsStart = number.front() == '-' ? 1 : 0;
  const size_t point = number.find('.');
  const size_t integerEnd = point == std::string::npos ? number.size() : point;
  std::string grouped = number.substr(0, digitsStart);
  for (size_t i = digitsStart; i < integerEnd; ++i) {
    if (i > digitsStart && (integerEnd - i) % 3 == 0) grouped += ',';
    grouped += number[i];
  }
  return grouped + number.substr(integerEnd);
}

}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(float number) {
  const Abbreviated a = Abbreviate(number);
  if (!a.suffix) return "$" + FormatFixed(a.value, 0);
  // The whole-multiple test divides by 1000 for every suffix, not by the suffix's threshold.
  const int decimals = std::fmod(number, 1000.f) != 0.f ? 1 : 0;
  return "$" + FormatFixed(a.value, decimals) + *a.suffix;
}

std::string AbbrevationUtility::AbbreviateIntNumber(float number) {
  const Abbreviated a = Abbreviate(number);
  return GroupThousands(FormatFixed(a.value, 2)) + (a.suffix ? *a.suffix : "");
}
