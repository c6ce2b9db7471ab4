/*
 * Sends reports through the static AnalyticsService to a temporary file, then parses that file
 * line by line to check what was recorded and in which order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/analytics/AnalyticsService.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

TEST(AnalyticsServiceTest, EachReportIsOneJsonLineAppended) {
  const testing::TempFolder temp{"analytics"};
  const auto file = temp.path() / "analytics.jsonl";
  AnalyticsService::LevelStarted(1);  // no output yet: dropped
  AnalyticsService::SetOutput(file);
  AnalyticsService::LevelStarted(3);
  AnalyticsService::LevelCompleted(3);
  AnalyticsService::LevelFailed(4);
  AnalyticsService::Event("Watched 10 Rewarded Video");
  // The output is static state, so it is cleared before the temporary folder goes away and before
  // the file is read back.
  AnalyticsService::SetOutput(std::nullopt);

  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Asserted, not expected, because the indexing below would run out of range on fewer lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "level_started");
  EXPECT_EQ(lines[0]["level"], 3);
  EXPECT_EQ(lines[1]["event"], "level_completed");
  EXPECT_EQ(lines[2]["event"], "level_failed");
  EXPECT_EQ(lines[2]["level"], 4);
  EXPECT_EQ(lines[3]["event"], "Watched 10 Rewarded Video");
  EXPECT_TRUE(lines[3].contains("time"));
}

}  // namespace
}  // namespace gw
