/*
 * Checks ParseJson, which returns a described problem instead of throwing, and the helpers that
 * read numbers from parsed values or word them for messages. Bad texts run through one
 * parameterised test that compares the complete message, so a change of wording, path or column
 * shows up there. Good texts are compared with what nlohmann::json itself produces. The number
 * helpers are tried on both sides of their limits, where a plain cast would wrap or overflow.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

#include "platform/json/JsonText.h"

namespace gw {
namespace {

using nlohmann::json;

struct ProblemCase {
  const char* name;
  std::string text;
  std::string described;  // the whole of Describe()
};

// GoogleTest prints a parameter through this operator. Without it, a failure would show the raw
// bytes of the struct instead of the case name.
std::ostream& operator<<(std::ostream& out, const ProblemCase& c) {
  return out << c.name;
}

class JsonTextProblemTest : public ::testing::TestWithParam<ProblemCase> {};

// Bad text comes back as a problem with its place and reason, never as an exception, and leaves the
// output as it was.
TEST_P(JsonTextProblemTest, IsReportedWithItsPlaceAndReason) {
  // A recognisable start value, so that a partial write by a failed parse would be noticed.
  json out = "untouched";
  std::optional<JsonTextProblem> problem;
  ASSERT_NO_THROW(problem = ParseJson(GetParam().text, out));
  // The next check dereferences the optional, so the test must stop here if it is empty.
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->Describe(), GetParam().described);
  EXPECT_EQ(out, "untouched");
}

// Lines and columns count from 1, and an overflow is placed at the first character of the number:
// in {"a": 1e999} that is column 7. For text that ends too early, the column is one past the end,
// so seven characters give column 8 and empty text gives column 1. Paths are JSON pointers: array
// elements appear by index, "~" in a key becomes "~0" and "/" becomes "~1". A finished member must
// leave no trace in the path, which is why the case with "b" inside "a" expects /c/1/2.
const ProblemCase kProblems[] = {
    {"OverflowingMember", R"({"a": 1e999})",
     "at /a: expected a number within the range of a double, got 1e999 (line 1, column 7)"},
    {"NegativeOverflowInAnArrayOnLineTwo", "{\"a\":\n  [1, -1e999 ]}",
     "at /a/1: expected a number within the range of a double, got -1e999 (line 2, column 7)"},
    {"OverflowingDocument", "1e999",
     "at /: expected a number within the range of a double, got 1e999 (line 1, column 1)"},
    {"OverflowDeepInside", R"({"objects": [{"name": "a"}, {"fields": {"delay": 2E+400}}]})",
     "at /objects/1/fields/delay: expected a number within the range of a double, got 2E+400 (line 1, "
     "column 50)"},
    {"KeysAreEscapedInThePointer", R"({"a/b": {"~c": 1e309}})",
     "at /a~1b/~0c: expected a number within the range of a double, got 1e309 (line 1, column 16)"},
    {"IntegerOfFourHundredDigits", "[" + std::string(400, '9') + "]",
     "at /0: expected a number within the range of a double, got " + std::string(400, '9') +
         " (line 1, column 2)"},
    {"OverflowAfterAnEarlierMemberIsDone", R"({"a": {"b": 1}, "c": [[], [2, 3, 1e999]]})",
     "at /c/1/2: expected a number within the range of a double, got 1e999 (line 1, column 34)"},
    {"SyntaxError", "{\n  \"a\": }",
     "malformed JSON at line 2, column 8: syntax error while parsing value - unexpected '}'; expected '[', "
     "'{', or a literal"},
    {"Truncated", R"({"a": 1)",
     "malformed JSON at line 1, column 8: syntax error while parsing object - unexpected end of input; "
     "expected '}'"},
    {"TrailingText", "{} {}",
     "malformed JSON at line 1, column 4: syntax error while parsing value - unexpected '{'; expected end of "
     "input"},
    {"Empty", "",
     "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; "
     "expected '[', '{', or a literal"},
};

// Uses the case name as the test name suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, JsonTextProblemTest, ::testing::ValuesIn(kProblems),
                         [](const auto& param) { return std::string(param.param.name); });

// 18446744073709551615 is the largest unsigned 64-bit integer, and the next text, one higher, no
// longer fits an integer type. A number too small for a double, such as -1e-999, is accepted,
// unlike one that is too large. Repeated keys must give the same result as the library.
TEST(JsonTextTest, GoodTextParsesAsTheLibraryWouldParseIt) {
  for (const char* text :
       {R"({"a": [1, 2.5, -3, true, null, "x"], "b": {"c": {}}, "d": []})", "18446744073709551615",
        "18446744073709551616", "1e308", "-1e-999", "[[[[]]]]", R"({"a": 1, "a": 2})", "\"caf\xC3\xA9\""}) {
    json out;
    const auto problem = ParseJson(text, out);
    // The streamed message is evaluated only when the check fails, which is when the optional
    // holds a problem to describe.
    EXPECT_FALSE(problem.has_value()) << text << ": " << problem->Describe();
    EXPECT_EQ(out, json::parse(text)) << text;
  }
}

// The type counts as well as the value: 7.0 is refused although it is whole. The two largest
// integers would turn negative in a cast to a signed 64-bit type, so they show that the range is
// checked on the unsigned value.
TEST(JsonTextTest, IntegersAreTakenOnlyInThe32BitRange) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  for (const Case c :
       {Case{"7", 7}, Case{"-7", -7}, Case{"2147483647", std::numeric_limits<int>::max()},
        Case{"-2147483648", std::numeric_limits<int>::min()}, Case{"2147483648", std::nullopt},
        Case{"-2147483649", std::nullopt}, Case{"18446744073709551615", std::nullopt},
        Case{"9223372036854775808", std::nullopt}, Case{"3.5", std::nullopt}, Case{"1e20", std::nullopt},
        Case{"7.0", std::nullopt}, Case{"\"7\"", std::nullopt}, Case{"true", std::nullopt}}) {
    EXPECT_EQ(JsonInt(json::parse(c.text)), c.expected) << c.text;
  }
}

// Integers are accepted here too and rounded to the nearest float. Too small a value, such as
// 1e-50, becomes 0, whereas 3.5e38 is refused because the largest float is about 3.4028e38.
TEST(JsonTextTest, FloatsAreTakenOnlyInTheirRange) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  };
  for (const Case c : {Case{"2.5", 2.5f}, Case{"-3", -3.f}, Case{"1e-50", 0.f}, Case{"3.4e38", 3.4e38f},
                       Case{"3.5e38", std::nullopt}, Case{"-1e300", std::nullopt},
                       Case{"18446744073709551615", 18446744073709551615.f}, Case{"\"2.5\"", std::nullopt}}) {
    EXPECT_EQ(JsonFloat(json::parse(c.text)), c.expected) << c.text;
  }
}

// Numbers appear with their value, while strings and objects are named only by type, so their
// contents stay out of the message.
TEST(JsonTextTest, ValuesAreDescribedForMessages) {
  EXPECT_EQ(JsonValueText(json::parse("1e20")), "1e+20");
  EXPECT_EQ(JsonValueText(json::parse("3.5")), "3.5");
  EXPECT_EQ(JsonValueText(json::parse("18446744073709551615")), "18446744073709551615");
  EXPECT_EQ(JsonValueText(json::parse("\"x\"")), "string");
  EXPECT_EQ(JsonValueText(json::parse("{}")), "object");
}

}  // namespace
}  // namespace gw
