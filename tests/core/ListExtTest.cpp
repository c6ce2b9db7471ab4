/*
 * Tests the list helpers in two groups. Those for plain lists run from a fixed random seed, which
 * lets a shuffle be compared with a second run of the same draws. SetActiveAll works on game
 * objects, so its tests use CoreTest, with an engine to hold them and a journal that records the
 * order of the switches.
 */
#include "core/extensions/ListExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "platform/random/Random.h"

namespace CoreTests {
namespace {

using TessalyExtensionMethods::ListExt;

std::vector<int> Iota(int count) {
  std::vector<int> items(static_cast<size_t>(count));
  std::iota(items.begin(), items.end(), 0);
  return items;
}

// Gives the text of a std::out_of_range, or "no error" if the call returns normally. An exception
// of another type is not caught here and fails the test.
template <typename F>
std::string OutOfRangeMessage(F&& call) {
  try {
    call();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

class ListExtTest : public ::testing::Test {
 protected:
  // Each test begins at the same point of the random sequence, whatever ran before it.
  ListExtTest() { gw::Random::InitState(kSeed); }
  static constexpr uint32_t kSeed = 20240611;
};

TEST_F(ListExtTest, GetEveryOtherKeepsEvenIndicesInOrder) {
  struct Case {
    std::vector<int> items;
    std::vector<int> expected;
  };
  // Covers the empty list, a single item, and odd and even lengths: 5 items keep indices 0, 2 and
  // 4, while 4 items keep 0 and 2.
  const std::vector<Case> cases = {
      {{}, {}}, {{10}, {10}}, {{10, 11}, {10}}, {{10, 11, 12, 13, 14}, {10, 12, 14}}, {{1, 2, 3, 4}, {1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.items));
    EXPECT_EQ(ListExt::GetEveryOther(c.items), c.expected);
  }
}

TEST_F(ListExtTest, IsValidIndexIsHalfOpen) {
  const std::vector<int> three = {7, 8, 9};
  EXPECT_FALSE(ListExt::IsValidIndex(three, -1));
  EXPECT_TRUE(ListExt::IsValidIndex(three, 0));
  EXPECT_TRUE(ListExt::IsValidIndex(three, 2));
  EXPECT_FALSE(ListExt::IsValidIndex(three, 3));
  EXPECT_FALSE(ListExt::IsValidIndex(std::vector<int>{}, 0));
}

TEST_F(ListExtTest, ShuffleOfZeroOrOneItemChangesNothingAndDrawsNothing) {
  std::vector<int> none;
  std::vector<int> one = {42};
  ListExt::Shuffle(none);
  ListExt::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{42});
  // The random sequence is untouched, so a replay stays in step.
  const int next = gw::Random::Range(0, 1 << 20);
  // `next` was drawn after both shuffles. Had either of them drawn a number, `next` would come
  // from later in the sequence than this first draw after reseeding.
  gw::Random::InitState(kSeed);
  EXPECT_EQ(gw::Random::Range(0, 1 << 20), next);
}

TEST_F(ListExtTest, SeededShuffleIsARepeatablePermutationFromTheTopDown) {
  std::vector<int> shuffled = Iota(20);
  ListExt::Shuffle(shuffled);
  EXPECT_NE(shuffled, Iota(20));
  std::vector<int> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Iota(20));

  // Same seed, same draws: item i swaps with Range(0, i + 1), i from the last down to 1.
  gw::Random::InitState(kSeed);
  std::vector<int> expected = Iota(20);
  // Repeats the 19 draws in the order Shuffle makes them. The bound i + 1 is exclusive, so an item
  // may stay in place: for i = 19 the draw is one of 0 to 19. Another direction or bound in
  // Shuffle would give other results for the same seed.
  for (int i = 19; i > 0; --i)
    std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(gw::Random::Range(0, i + 1))]);
  EXPECT_EQ(shuffled, expected);
}

TEST_F(ListExtTest, RandomPicksFromAnEmptyListAreRangeErrors) {
  std::vector<int> empty;
  EXPECT_EQ(OutOfRangeMessage([&] { ListExt::PickRandom(empty); }),
            "Cannot select a random item from an empty list");
  EXPECT_EQ(OutOfRangeMessage([&] { ListExt::RemoveRandom(empty); }),
            "Cannot remove a random item from an empty list");
}

TEST_F(ListExtTest, PickRandomReachesEveryItem) {
  const std::vector<int> items = Iota(4);
  std::vector<int> hits(items.size());
  // Each value equals its index, so a picked value selects its own counter, and `at` throws if
  // anything outside 0 to 3 comes back. 200 draws over 4 items give about 50 each.
  for (int i = 0; i < 200; ++i) ++hits.at(static_cast<size_t>(ListExt::PickRandom(items)));
  for (int count : hits) EXPECT_GT(count, 0);
}

TEST_F(ListExtTest, RemoveRandomTakesOutExactlyTheReturnedItem) {
  std::vector<int> items = Iota(6);
  std::vector<int> removed;
  while (!items.empty()) {
    const size_t before = items.size();
    const int item = ListExt::RemoveRandom(items);
    // The items are distinct, so the size shows that one item left and the zero count below that
    // it was the returned one.
    EXPECT_EQ(items.size(), before - 1);
    EXPECT_EQ(std::count(items.begin(), items.end(), item), 0);
    removed.push_back(item);
  }
  std::sort(removed.begin(), removed.end());
  // The removed items together make up the original list, so none was lost or returned twice.
  EXPECT_EQ(removed, Iota(6));
}

TEST_F(ListExtTest, SetLikeAddAndRemove) {
  std::vector<int> items = {1, 2};
  ListExt::AddToListIfNotExist(items, 2);
  ListExt::AddToListIfNotExist(items, 3);
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));

  items = {1, 2, 1};
  ListExt::RemoveFromListIfExist(items, 1);
  EXPECT_EQ(items, (std::vector<int>{2, 1})) << "only the first occurrence goes";
  ListExt::RemoveFromListIfExist(items, 9);
  EXPECT_EQ(items, (std::vector<int>{2, 1}));
}

using SetActiveAllTest = CoreTest;

TEST_F(SetActiveAllTest, SwitchesEveryObjectInListOrder) {
  gw::GameObject& a = CreateNoted("a");
  gw::GameObject& b = CreateNoted("b");
  gw::GameObject& c = CreateNoted("c");
  // Drops what creating the objects recorded, so that only the effect of SetActiveAll is compared.
  journal.clear();
  // The order c, a, b differs from the order of creation, which shows that the passed list
  // decides.
  ListExt::SetActiveAll(std::vector<gw::GameObject*>{&c, &a, &b}, false);
  EXPECT_EQ(journal, (Journal{"c.OnDisable", "a.OnDisable", "b.OnDisable"}));
  ListExt::SetActiveAll(std::vector<gw::GameObject*>{&a, &b, &c}, true);
  EXPECT_TRUE(a.activeSelf() && b.activeSelf() && c.activeSelf());
}

TEST_F(SetActiveAllTest, SkipsHandlesToDestroyedObjects) {
  gw::GameObject& a = CreateNoted("a");
  gw::Ref<gw::GameObject> gone = CreateNoted("gone");
  gw::GameObject& b = CreateNoted("b");
  gw::Destroy(*gone);
  NextFrame();
  // The empty handle stands in the middle, so `b` going inactive shows that the loop carries on
  // past it.
  ListExt::SetActiveAll(std::vector<gw::Ref<gw::GameObject>>{&a, gone, &b}, false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
}

}  // namespace
}  // namespace CoreTests
