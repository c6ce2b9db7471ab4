// The game's column in a desktop window: the whole window up to a 3 : 4 width, a centred column beyond.
#include <gtest/gtest.h>

#include "platform/app/desktop/PortraitViewport.h"

namespace gw {
namespace {

struct FitCase {
  const char* name;
  int width, height;
  // Filled in the order left, width, height.
  PortraitViewport expected;
};

class PortraitViewportTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PortraitViewportTest, FillsAPortraitWindowAndCentresAColumnInAWideOne) {
  const FitCase& c = GetParam();
  const PortraitViewport fit = FitPortrait(c.width, c.height);
  EXPECT_EQ(fit.left, c.expected.left);
  EXPECT_EQ(fit.width, c.expected.width);
  EXPECT_EQ(fit.height, c.expected.height);
}

// Beyond 3 : 4 the column is three quarters of the height wide, and left is half of the spare
// width, rounded down. For 960 x 540 that is 405 wide with (960 - 405) / 2 = 277.5, so 277. At 721
// x 960 the one spare pixel halves to 0. A window of 0 x 0 must give zeros.
INSTANTIATE_TEST_SUITE_P(Windows, PortraitViewportTest,
                         ::testing::Values(FitCase{"Phone", 540, 960, {0, 540, 960}},
                                           FitCase{"Tablet", 720, 960, {0, 720, 960}},
                                           FitCase{"JustWiderThanATablet", 721, 960, {0, 720, 960}},
                                           FitCase{"Landscape", 960, 540, {277, 405, 540}},
                                           FitCase{"Square", 1000, 1000, {125, 750, 1000}},
                                           FitCase{"Minimised", 0, 0, {0, 0, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gw
