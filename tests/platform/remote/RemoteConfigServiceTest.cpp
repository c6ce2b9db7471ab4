/*
 * Checks how a JSON file becomes static remote values and how typed reads convert them. LoadFile
 * returns nothing on success and a message on failure, and a failed load also drops the keys of an
 * earlier good one. Reads work the same for quoted and bare numbers; text that does not fit the
 * asked type gives the caller's default and a warning, while a missing key gives the default
 * silently. The values last for the whole process, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Debug.h"
#include "platform/remote/RemoteConfigService.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  ~RemoteConfigServiceTest() override { RemoteConfigService::Clear(); }
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // LoadFile reads it. Opening it truncates, so each call replaces the former content.
  void Write(const std::string& text) { std::ofstream(file) << text; }
  const testing::TempFolder temp{"remote-config"};
  // Must stay below temp, since members are initialized in the order they are declared and this
  // one uses temp.path().
  const std::filesystem::path file = temp.path() / "remote.json";
};

TEST_F(RemoteConfigServiceTest, FileValuesAndTypedReads) {
  Write(
      R"({"popup": "{\"rateUsPopupLevel\": 4}", "record": {"a": 1}, "wait": 1.5, "count": "7", "on": true})");
  ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
  // popup is a string that itself contains JSON, so it comes back with its escapes undone. record
  // is a real object and comes back as compact text, without the space after the colon.
  EXPECT_EQ(RemoteConfigService::GetString("popup"), R"({"rateUsPopupLevel": 4})");
  EXPECT_EQ(RemoteConfigService::GetString("record"), R"({"a":1})")
      << "non-string values keep their JSON text";
  EXPECT_FLOAT_EQ(RemoteConfigService::GetFloat("wait", 0.f), 1.5f);
  EXPECT_EQ(RemoteConfigService::GetInt("count", 0), 7);
  EXPECT_TRUE(RemoteConfigService::GetBool("on", false));
  EXPECT_EQ(RemoteConfigService::GetInt("wait", -1), -1) << "not an integer: the default";
  EXPECT_EQ(RemoteConfigService::GetString("missing"), std::nullopt);
  EXPECT_TRUE(RemoteConfigService::GetBool("missing", true));
}

TEST_F(RemoteConfigServiceTest, BadFilesLeaveNoKeys) {
  // A good load comes first, so that the HasKey check after the bad one has a key to find missing.
  Write(R"({"on": true})");
  ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
  // Valid JSON, but the top level has to be an object of keys.
  Write("[1, 2]");
  EXPECT_NE(RemoteConfigService::LoadFile(file)->find("expected an object"), std::string::npos);
  EXPECT_FALSE(RemoteConfigService::HasKey("on"));
  Write("{oops");
  EXPECT_NE(RemoteConfigService::LoadFile(file)->find("malformed JSON"), std::string::npos);
  EXPECT_NE(RemoteConfigService::LoadFile("/nonexistent/remote.json")->find("cannot read"),
            std::string::npos);
  // A FIFO in the file's place is refused at once instead of waiting for a writer.
  const std::filesystem::path fifo = temp.path() / "fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_NE(RemoteConfigService::LoadFile(fifo)->find("FIFO"), std::string::npos);
}

// A file with a number no double holds is refused with the file, the place and the reason, and leaves no
// keys behind (it used to escape LoadFile as the JSON library's bare exception).
TEST_F(RemoteConfigServiceTest, NumbersNoDoubleHoldsRefuseTheFileWithTheirPlace) {
  struct Case {
    const char* text;
    // The path from the root to the bad number, with array positions counted from zero:
    // /record/levels/1 is the second element, -1e999.
    const char* place;
  };
  for (const Case c : {Case{R"({"on": true, "wait": 1e999})", "at /wait: "},
                       Case{R"({"record": {"levels": [1, -1e999]}})", "at /record/levels/1: "},
                       Case{"{\n  \"popup\": \"x\",\n  \"count\": 2e400\n}", "at /count: "}}) {
    // Loads a good file again in each round, so the last check proves that the failure removed its
    // "on". The first case also has an "on" ahead of the bad number, which must not be kept
    // either.
    Write(R"({"on": true})");
    ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
    Write(c.text);
    std::optional<std::string> problem;
    ASSERT_NO_THROW(problem = RemoteConfigService::LoadFile(file)) << c.text;
    ASSERT_TRUE(problem.has_value()) << c.text;
    // Searching backwards from position 0 can only match at the very start, so the message has to
    // begin with the file and the place.
    EXPECT_EQ(problem->rfind(file.string() + ": " + c.place, 0), 0u) << *problem;
    EXPECT_NE(problem->find("expected a number within the range of a double"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("(line "), std::string::npos) << *problem;
    EXPECT_FALSE(RemoteConfigService::HasKey("on")) << c.text;
  }
  // On the second line the number follows two spaces, the seven characters of the quoted key, a
  // colon and a space, which makes column 12.
  Write("{\n  \"count\": 2e400\n}");
  EXPECT_EQ(RemoteConfigService::LoadFile(file),
            file.string() +
                ": at /count: expected a number within the range of a double, got 2e400 (line 2, column 12)");
}

// A typed read of text out of the type's range gives the default and warns with the file, the key and
// the text; text in range is read without a word.
TEST_F(RemoteConfigServiceTest, TypedReadsOutOfRangeWarnAndGiveTheDefault) {
  Write(R"({"big": 1e20, "huge": "99999999999", "half": 3.5, "max": 2147483647, "min": "-2147483648",)"
        R"( "far": "1e39", "tiny": 1e-50, "tinier": "1e-400", "maybe": "yes", "off": "0"})");
  ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
  struct IntCase {
    const char* key;
    int expected;
    bool warns;
  };
  // 1e20 and 99999999999 are too large for an int and 3.5 is not whole, so these warn. Both limits
  // of int are accepted, quoted or not.
  for (const IntCase c : {IntCase{"big", 7, true}, IntCase{"huge", 7, true}, IntCase{"half", 7, true},
                          IntCase{"max", 2147483647, false}, IntCase{"min", -2147483647 - 1, false},
                          IntCase{"missing", 7, false}}) {
    LogCapture log;
    EXPECT_EQ(RemoteConfigService::GetInt(c.key, 7), c.expected) << c.key;
    const std::string warning = file.string() + ": remote value \"" + c.key + "\": expected an integer";
    EXPECT_EQ(log.Contains(warning, LogType::Warning), c.warns) << c.key;
    EXPECT_EQ(log.Contains("the default 7 is used", LogType::Warning), c.warns) << c.key;
  }
  struct FloatCase {
    const char* key;
    float expected;
    bool warns;
  };
  // 1e39 is above the largest float, but being too small is no error: 1e-50 is below the smallest
  // float and 1e-400 below the smallest double, and both read as 0 without a warning. 1e20,
  // refused as an int above, is fine here.
  for (const FloatCase c :
       {FloatCase{"far", 1.5f, true}, FloatCase{"big", 1e20f, false}, FloatCase{"tiny", 0.f, false},
        FloatCase{"tinier", 0.f, false}, FloatCase{"maybe", 1.5f, true}}) {
    LogCapture log;
    EXPECT_FLOAT_EQ(RemoteConfigService::GetFloat(c.key, 1.5f), c.expected) << c.key;
    EXPECT_EQ(
        log.Contains("remote value \"" + std::string(c.key) + "\": expected a number in the range of a float",
                     LogType::Warning),
        c.warns)
        << c.key;
  }
  LogCapture log;
  // Each default is the opposite of what a wrong reading would give: "yes" is not an accepted
  // word, so true must come from the default, while "0" has to override it.
  EXPECT_TRUE(RemoteConfigService::GetBool("maybe", true));
  EXPECT_FALSE(RemoteConfigService::GetBool("off", true));
  EXPECT_TRUE(
      log.Contains("remote value \"maybe\": expected true, false, 1 or 0, got \"yes\"", LogType::Warning));
  // Exactly one warning, so reading "off" added none.
  EXPECT_EQ(log.Count("remote value"), 1);
}

}  // namespace
}  // namespace gw
