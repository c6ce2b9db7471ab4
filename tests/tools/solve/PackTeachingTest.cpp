// The pack's first levels, which teach one mechanic each, proved in the default test run; the whole pack
// is PackTest's.
#include "PackProof.h"

namespace solve {
namespace {

class TeachingLevel : public ::testing::TestWithParam<int> {};

TEST_P(TeachingLevel, IsProvedAsItsFileRecords) {
  ExpectProvedAsRecorded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teaching, TeachingLevel, ::testing::Range(0, 8), LevelName);

TEST(PackTest, TheLevelListHoldsTheWholePack) {
  const levelcheck::LevelSession session(GW_ASSETS_DIR, 0);
  EXPECT_EQ(session.levelCount(), kPackSize);
}

}  // namespace
}  // namespace solve
