#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/remote/RemoteConfigService.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  ~RemoteConfigServiceTest() override { RemoteConfigService::Clear(); }
  void Write(const std::string& text) { std::ofstream(file) << text; }
  const testing::TempFolder temp{"remote-config"};
  const std::filesystem::path file = temp.path() / "remote.json";
};

TEST_F(RemoteConfigServiceTest, FileValuesAndTypedReads) {
  Write(
      R"({"popup": "{\"rateUsPopupLevel\": 4}", "record": {"a": 1}, "wait": 1.5, "count": "7", "on": true})");
  ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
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
  Write(R"({"on": true})");
  ASSERT_EQ(RemoteConfigService::LoadFile(file), std::nullopt);
  Write("[1, 2]");
  EXPECT_NE(RemoteConfigService::LoadFile(file)->find("expected an object"), std::string::npos);
  EXPECT_FALSE(RemoteConfigService::HasKey("on"));
  Write("{oops");
  EXPECT_NE(RemoteConfigService::LoadFile(file)->find("malformed JSON"), std::string::npos);
  EXPECT_NE(RemoteConfigService::LoadFile("/nonexistent/remote.json")->find("cannot read"),
            std::string::npos);
}

}  // namespace
}  // namespace gw
