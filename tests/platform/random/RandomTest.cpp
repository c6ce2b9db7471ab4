/*
 * Checks that seeding the static generator repeats its sequence and that draws stay within their
 * ranges. The generator's state is shared, so each test calls InitState before it draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace gw {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 16; ++i) values.push_back(Random::value());
    return values;
  };
  Random::InitState(42);
  const auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
  Random::InitState(7);
  std::set<int> seen;
  // With five possible values, 2000 draws all but surely produce each one, so the set shows that
  // -2 is reached and 3 is not.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangesStayInside) {
  Random::InitState(9);
  for (int i = 0; i < 5000; ++i) {
    const float f = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    const float v = Random::value();
    ASSERT_GE(v, 0.f);
    ASSERT_LT(v, 1.f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.f, 1e-4f);
  }
  EXPECT_FLOAT_EQ(Random::Range(3.f, 3.f), 3.f);
}

}  // namespace
}  // namespace gw
