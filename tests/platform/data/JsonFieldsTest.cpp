/*
 * Checks that structs become JSON text and come back through the field lists they declare. The
 * round-trip tests send values through ToJsonText and then FromJsonText, while the others feed
 * hand-written text to FromJsonText alone. FromJsonText answers nullopt on success, and otherwise
 * a message with the place and what was expected there. Refused inputs are rows of BadCase run by
 * one parameterised test, so a new refusal needs a row and no new test body.
 */
#include <gtest/gtest.h>

#include "platform/data/JsonFields.h"

namespace gw {

enum class Lane { Left = 0, Middle = 1, Right = 2 };
// A specialisation of gw::EnumNames has to stand in gw itself, so this sits outside the unnamed
// namespace below. It must also come before the first code that makes the compiler use
// EnumNames<Lane>.
template <>
struct EnumNames<Lane> {
  static std::span<const EnumEntry> Get() {
    // The returned span only points at this array, so the array must be static to outlive the
    // call.
    static constexpr EnumEntry kNames[] = {{0, "Left"}, {1, "Middle"}, {2, "Right"}};
    return kNames;
  }
};

namespace {

struct Stop {
  std::string name;
  Vector3 position;
  // Lets EXPECT_EQ compare a whole Stop, and a vector of them, in the round-trip test.
  bool operator==(const Stop&) const = default;
  static void Fields(FieldList<Stop>& f) { f.field("name", &Stop::name).field("position", &Stop::position); }
};

// The initialisers matter: a test that loads text without some key expects the member to stay as
// it was.
struct Everything {
  bool flag = false;
  int count = 0;
  float speed = 0.f;
  double precise = 0.0;
  std::string title;
  Vector2 anchor;
  Vector3 offset;
  Vector4 margins;
  Quaternion turn = Quaternion::identity();
  Color tint = Color::white();
  Lane lane = Lane::Left;
  std::vector<int> counts;
  std::vector<Lane> lanes;
  // vector<bool> packs its elements and hands out proxies instead of bool references, so code that
  // reads list elements in place through a reference would not work for it.
  std::vector<bool> flags;
  std::vector<Stop> stops;
  Stop home;

  // The names given here are the JSON keys and also the steps of the path in an error, as in
  // "/stops/1/name". A key that is not listed is refused, as "colour" is below.
  static void Fields(FieldList<Everything>& f) {
    f.field("flag", &Everything::flag).field("count", &Everything::count).field("speed", &Everything::speed);
    f.field("precise", &Everything::precise).field("title", &Everything::title);
    f.field("anchor", &Everything::anchor).field("offset", &Everything::offset);
    f.field("margins", &Everything::margins)
        .field("turn", &Everything::turn)
        .field("tint", &Everything::tint);
    f.field("lane", &Everything::lane)
        .field("counts", &Everything::counts)
        .field("lanes", &Everything::lanes);
    f.field("flags", &Everything::flags).field("stops", &Everything::stops).field("home", &Everything::home);
  }
};

TEST(JsonFieldsTest, EveryFieldTypeRoundTrips) {
  Everything original;
  original.flag = true;
  original.count = -42;
  original.speed = 2.5f;
  // Too small for fixed six-digit output, which would write it as zero.
  original.precise = 1e-9;
  // The quotes need escaping in JSON, and the tick takes several bytes in UTF-8.
  original.title = "Grandma \"crossing\" ✓";
  original.anchor = {1, 2};
  original.offset = {3, 4, 5};
  original.margins = {6, 7, 8, 9};
  original.turn = Quaternion::Euler(10, 20, 30);
  original.tint = {0.25f, 0.5f, 0.75f, 1.f};
  original.lane = Lane::Right;
  original.counts = {1, 2, 3};
  original.lanes = {Lane::Middle, Lane::Left};
  original.flags = {true, false, true};
  original.stops = {{"a", {1, 0, 0}}, {"b", {0, 1, 0}}};
  original.home = {"home", {0, 0, 9}};

  const std::string text = ToJsonText(original);
  // The round trip alone would also pass if the enum were written as the number 2, so the text
  // itself is checked for the name.
  EXPECT_NE(text.find("\"lane\":\"Right\""), std::string::npos) << text;
  Everything loaded;
  ASSERT_EQ(FromJsonText(text, loaded), std::nullopt);
  EXPECT_EQ(loaded.flag, true);
  EXPECT_EQ(loaded.count, -42);
  EXPECT_FLOAT_EQ(loaded.speed, 2.5f);
  EXPECT_DOUBLE_EQ(loaded.precise, 1e-9);
  EXPECT_EQ(loaded.title, original.title);
  EXPECT_TRUE(loaded.anchor == original.anchor);
  EXPECT_TRUE(loaded.offset == original.offset);
  EXPECT_TRUE(loaded.margins == original.margins);
  EXPECT_TRUE(loaded.turn == original.turn);
  EXPECT_TRUE(loaded.tint == original.tint);
  EXPECT_EQ(loaded.lane, Lane::Right);
  EXPECT_EQ(loaded.counts, original.counts);
  EXPECT_EQ(loaded.lanes, original.lanes);
  EXPECT_EQ(loaded.flags, original.flags);
  EXPECT_EQ(loaded.stops, original.stops);
  EXPECT_EQ(loaded.home, original.home);
}

// A bare bool or float can be the whole document, with no struct or field list around it.
TEST(JsonFieldsTest, PlainValuesRoundTrip) {
  bool enabled = true;
  EXPECT_EQ(ToJsonText(enabled), "true");
  bool read = false;
  ASSERT_EQ(FromJsonText("true", read), std::nullopt);
  EXPECT_TRUE(read);
  float seconds = 0.f;
  ASSERT_EQ(FromJsonText("12.5", seconds), std::nullopt);
  EXPECT_FLOAT_EQ(seconds, 12.5f);
}

TEST(JsonFieldsTest, MissingFieldsKeepTheirDefaultsAndHexColoursAreAccepted) {
  Everything loaded;
  // 7 differs from the member's initial 0, so the check below shows that an absent key leaves the
  // current value alone and does not reset it.
  loaded.count = 7;
  ASSERT_EQ(FromJsonText(R"({"tint": "#FF000080"})", loaded), std::nullopt);
  EXPECT_EQ(loaded.count, 7);
  EXPECT_NEAR(loaded.tint.r, 1.f, 1e-3f);
  // The last pair of digits is alpha: hex 80 is 128, and 128/255 is about 0.502. The tolerance of
  // 0.001 is tight enough to tell that from 0.5.
  EXPECT_NEAR(loaded.tint.a, 128.f / 255.f, 1e-3f);
}

// The message is searched for inside the error, so a row may leave out the tail, such as the value
// found or the line and column.
struct BadCase {
  const char* json;
  const char* message;
};

class JsonFieldsRejectTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonFieldsRejectTest, NamesThePlaceAndWhatWasExpected) {
  Everything loaded;
  // No row sets count to 5, and it is not the default either. A row such as {"count": 1, "speed":
  // "fast"} would leave 1 here if fields were stored as they were read, before the bad one was
  // reached.
  loaded.count = 5;
  const auto error = FromJsonText(GetParam().json, loaded);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
  EXPECT_EQ(loaded.count, 5) << "nothing is half-loaded";
}

// Places count list elements from zero, so the second stop's name is /stops/1/name, and the
// document itself is "/". An unknown key is reported under its own name, also inside a nested
// struct.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, JsonFieldsRejectTest,
    ::testing::Values(BadCase{R"({"count": 1, "speed": )", "malformed JSON"},
                      BadCase{R"([1, 2])", "at /: expected an object, got array"},
                      BadCase{R"({"count": 1, "speed": "fast"})", "at /speed: expected a number, got string"},
                      BadCase{R"({"count": 2.5})", "at /count: expected an integer, got 2.5"},
                      BadCase{R"({"count": 1, "colour": 3})", "at /colour: unknown field 'colour'"},
                      BadCase{R"({"offset": [1, 2]})",
                              "at /offset: expected an array of 3 numbers, got array"},
                      BadCase{R"({"offset": [1, "x", 2]})", "at /offset/1: expected a number, got string"},
                      BadCase{R"({"lane": "Up"})", "at /lane: expected one of \"Left\" \"Middle\" \"Right\""},
                      BadCase{R"({"stops": [{"name": "a"}, {"name": 3}]})",
                              "at /stops/1/name: expected a string, got number"},
                      BadCase{R"({"home": {"nmae": "x"}})", "at /home/nmae: unknown field 'nmae'"},
                      BadCase{R"({"tint": "red"})", "at /tint: expected a colour"},
                      BadCase{R"({"count": 99999999999})", "expected an integer in the 32-bit range"}));

// Numbers the field's type cannot hold, down to ones no double holds, are refused like any other bad
// value: the place, what was expected and what was found; never an exception, never a wrapped value.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeNumbers, JsonFieldsRejectTest,
    ::testing::Values(
        BadCase{R"({"count": 1e999})",
                "at /count: expected a number within the range of a double, got 1e999 (line 1, column 11)"},
        BadCase{R"({"speed": -1e999})",
                "at /speed: expected a number within the range of a double, got -1e999"},
        BadCase{R"({"precise": 1e400})", "at /precise: expected a number within the range of a double"},
        BadCase{R"({"offset": [1, 1e999, 2]})",
                "at /offset/1: expected a number within the range of a double, got 1e999"},
        BadCase{R"({"stops": [{"name": "a", "position": [0, 0, 1e999]}]})",
                "at /stops/0/position/2: expected a number within the range of a double"},
        BadCase{
            "{\n  \"count\": 1,\n  \"counts\": [1e999]\n}",
            "at /counts/0: expected a number within the range of a double, got 1e999 (line 3, column 14)"},
        BadCase{R"({"count": 1e20})", "at /count: expected an integer, got 1e+20"},
        BadCase{R"({"count": 3.5})", "at /count: expected an integer, got 3.5"},
        BadCase{R"({"count": 2147483648})",
                "at /count: expected an integer in the 32-bit range, got 2147483648"},
        BadCase{R"({"count": -2147483649})",
                "at /count: expected an integer in the 32-bit range, got -2147483649"},
        BadCase{R"({"count": 18446744073709551615})",
                "at /count: expected an integer in the 32-bit range, got 18446744073709551615"},
        BadCase{R"({"counts": [1, 3.5]})", "at /counts/1: expected an integer, got 3.5"},
        BadCase{R"({"speed": 1e300})", "at /speed: expected a number in the range of a float, got 1e+300"},
        BadCase{R"({"anchor": [0, -4e38]})",
                "at /anchor/1: expected a number in the range of a float, got -4e+38"},
        BadCase{R"({"tint": [1, 1, 1, 1e39]})", "at /tint/3: expected a number in the range of a float"},
        BadCase{R"({"speed": "fast"})", "at /speed: expected a number, got string"}));

// The accepting side of the range checks. 2147483647 is the largest 32-bit int, and one more is
// refused in the rows above; 3.4e38 lies just under the largest float, about 3.403e38, and 1e308
// under the largest double, about 1.798e308.
TEST(JsonFieldsTest, NumbersAtTheEdgesOfTheirTypesAreKept) {
  Everything loaded;
  ASSERT_EQ(
      FromJsonText(R"({"count": 2147483647, "speed": 3.4e38, "precise": 1e308, "counts": [-2147483648]})",
                   loaded),
      std::nullopt);
  EXPECT_EQ(loaded.count, 2147483647);
  EXPECT_FLOAT_EQ(loaded.speed, 3.4e38f);
  EXPECT_DOUBLE_EQ(loaded.precise, 1e308);
  // The literal 2147483648 does not fit an int and so has a wider type, but the negated constant
  // does fit, so the braces accept it without a narrowing error.
  EXPECT_EQ(loaded.counts, std::vector<int>{-2147483648});
}

}  // namespace
}  // namespace gw
