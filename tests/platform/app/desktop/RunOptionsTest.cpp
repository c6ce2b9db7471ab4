// The run's options as the command line fills them: what Validate refuses, and the frame bound the
// accepted ones give.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/app/desktop/RunOptions.h"

namespace gw {
namespace {

// One change made to default options and the answer Validate must give, so a refusal can only come
// from that change.
struct OptionCase {
  const char* what;
  std::function<void(RunOptions&)> set;
  const char* message;  // empty: accepted
};

TEST(RunOptionsTest, ValidateRefusesValuesOutsideTheirRangeNamingTheOption) {
  const double inf = std::numeric_limits<double>::infinity();
  // The accepted cases sit on the limits themselves, such as a side of 1 or kMaxSurfaceSide. NaN
  // needs its own case because ordered comparisons with it are false, so a check for too small or
  // too large would not catch it.
  const OptionCase cases[] = {
      {"defaults", [](RunOptions&) {}, ""},
      {"largest surface", [](RunOptions& o) { o.width = o.height = RunOptions::kMaxSurfaceSide; }, ""},
      {"smallest surface", [](RunOptions& o) { o.width = o.height = 1; }, ""},
      {"no frames", [](RunOptions& o) { o.frames = 0; }, ""},
      {"longest time", [](RunOptions& o) { o.seconds = RunOptions::kMaxSeconds; }, ""},
      {"wide", [](RunOptions& o) { o.width = 16384; }, "--width: expected pixels from 1 to 4096, got 16384"},
      {"zero height", [](RunOptions& o) { o.height = 0; }, "--height: expected pixels from 1 to 4096, got 0"},
      {"negative frames", [](RunOptions& o) { o.frames = -1; },
       "--frames: expected a frame count from 0 to 2147483647, got -1"},
      {"nan seconds", [](RunOptions& o) { o.seconds = std::nan(""); },
       "--seconds: expected a finite number of seconds from 0 to 1000000, got nan"},
      {"infinite seconds", [inf](RunOptions& o) { o.seconds = inf; },
       "--seconds: expected a finite number of seconds from 0 to 1000000, got inf"},
      {"huge seconds", [](RunOptions& o) { o.seconds = 1e300; },
       "--seconds: expected a finite number of seconds from 0 to 1000000, got 1e+300"},
      {"negative seconds", [](RunOptions& o) { o.seconds = -0.5; },
       "--seconds: expected a finite number of seconds from 0 to 1000000, got -0.5"},
  };
  for (const OptionCase& c : cases) {
    RunOptions options;
    c.set(options);
    if (!*c.message) {
      EXPECT_NO_THROW(options.Validate()) << c.what;
      continue;
    }
    try {
      options.Validate();
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& e) {
      // The whole text is compared, so a change to a limit or to the wording has to be made in the
      // table too.
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(RunOptionsTest, TheLongestAcceptedTimeStillGivesAFrameBound) {
  RunOptions options;
  options.seconds = RunOptions::kMaxSeconds;
  // Stops the test here if there is no bound, since the next line dereferences it.
  ASSERT_TRUE(options.FrameBound());
  // 1000000 s at 60 frames a second is 60000000 frames. As a float 1/60 is too large by about 5
  // parts in 100 million, which shifts the result by some 3 frames.
  EXPECT_NEAR(*options.FrameBound(), 60000000, 10);  // the frame time is a float
}

}  // namespace
}  // namespace gw
