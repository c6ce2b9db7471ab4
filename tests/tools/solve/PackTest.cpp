// The whole shipped pack, level by level (slow in the debug build: labelled so; the teaching levels run by
// default, in PackTeachingTest).
#include "PackProof.h"

namespace solve {
namespace {

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsProvedAsItsFileRecords) {
  ExpectProvedAsRecorded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pack, ShippedLevel, ::testing::Range(0, kPackSize), LevelName);

}  // namespace
}  // namespace solve
