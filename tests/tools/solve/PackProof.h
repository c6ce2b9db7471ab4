// The check the pack's tests make of one shipped level: gw_solve --verify finds no problem with it (it is
// won, in the par its file records, not without the mechanic it teaches, and no timed pair of taps wins
// where waiting would lose).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "levelcheck/LevelSession.h"
#include "solve/LevelVerdict.h"

namespace solve {

inline constexpr int kPackSize = 60;

inline void ExpectProvedAsRecorded(int levelIndex) {
  levelcheck::LevelSession session(GW_ASSETS_DIR, levelIndex);
  VerdictOptions options;
  options.verify = true;
  const LevelVerdict verdict = Judge(session, levelIndex, options);
  std::string problems;
  for (const std::string& problem : verdict.problems) problems += "\n  " + problem;
  EXPECT_TRUE(verdict.problems.empty()) << VerdictRow(verdict) << problems;
}

inline std::string LevelName(const ::testing::TestParamInfo<int>& param) {
  return "Level" + std::to_string(param.param + 1);
}

}  // namespace solve
