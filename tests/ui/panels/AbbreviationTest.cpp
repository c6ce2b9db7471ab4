/*
 * Pins the exact text of shortened amounts, gold with a dollar sign and plain numbers with two
 * decimals, and checks that the machine's locale does not change it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "ui/panels/AbbrevationUtility.h"

namespace PanelTests {

struct Example {
  float number;
  const char* text;
};

// The suffix is picked before rounding, so 999999 gives $1000.0k and not $1m. A multiple of 1000
// drops the decimal, so 1500000 rounds to $2m.
constexpr Example kGoldExamples[] = {
    {0, "$0"},         {999, "$999"},        {1000, "$1k"},         {1500, "$1.5k"},  {1999, "$2.0k"},
    {12345, "$12.3k"}, {999999, "$1000.0k"}, {1000000, "$1m"},      {1500000, "$2m"}, {1234567, "$1.2m"},
    {-1500, "$-1.5k"}, {1250, "$1.3k"},      {2500000000.f, "$3b"}, {999.5f, "$1000"}};

void ExpectGoldExamples() {
  for (const Example& e : kGoldExamples)
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(e.number), e.text) << e.number;
}

TEST(AbbreviationTest, GoldIsAbbreviatedWithOneDecimalUnlessAWholeThousand) {
  ExpectGoldExamples();
}

TEST(AbbreviationTest, TwoDecimalsWithThousandsSeparators) {
  // A float holds 0.125 exactly, so this is a true tie and shows that halves round away from zero.
  for (const Example& e : {Example{1500, "1.50k"}, Example{999, "999.00"}, Example{999999, "1,000.00k"},
                           Example{-1234, "-1.23k"}, Example{0.125f, "0.13"}})
    EXPECT_EQ(AbbrevationUtility::AbbreviateIntNumber(e.number), e.text) << e.number;
}

// A numpunct that writes decimal commas and dots between thousands, as German does.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character's value is the group size, here three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST(AbbreviationTest, ADecimalCommaLocaleStillWritesPoints) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // Returns null if the system lacks this locale; the test then covers only the C++ locale set
  // above.
  const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  ExpectGoldExamples();
  EXPECT_EQ(AbbrevationUtility::AbbreviateIntNumber(1500), "1.50k");
  if (german) std::setlocale(LC_NUMERIC, "C");
  // The global locale is shared by the whole process, so later tests would otherwise inherit the
  // decimal comma.
  std::locale::global(previous);
}

}  // namespace PanelTests
