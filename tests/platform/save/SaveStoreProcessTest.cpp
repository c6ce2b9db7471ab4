/*
 * Lets two child processes write to one save folder at the same time and then checks from the
 * parent that no record was lost. A pipe acts as the starting gate: the children block on it until
 * the parent closes its write end. The parent opens the store only after both children have
 * exited.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/save/ChildProcess.h"
#include "platform/save/SaveStore.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

constexpr int kSavesPerChild = 200;

std::string ChildKey(int child, int i) {
  return "child" + std::to_string(child) + "." + std::to_string(i);
}
std::string ChildValue(int child, int i) {
  return R"({"child":)" + std::to_string(child) + R"(,"i":)" + std::to_string(i) + "}";
}

// Both children wait on `start`, then open the same fresh folder at once (first run of two copies of the
// game) and save as fast as they can.
int SaveInterleaved(const std::filesystem::path& folder, test::Pipe& start, int child) {
  // The child inherits a copy of the write end; left open, it would keep the read below from ever
  // seeing the end of the pipe.
  start.CloseWrite();
  // No byte is sent: the read returns empty-handed once the last writer closes.
  start.Read<char>();
  SaveStore store(folder);
  for (int i = 0; i < kSavesPerChild; ++i) {
    store.Save(ChildKey(child, i), ChildValue(child, i));
    store.Save("shared", ChildValue(child, i));
    if (store.Load(ChildKey(child, i)) != ChildValue(child, i)) return 2;
  }
  return 0;
}

TEST(SaveStoreProcessTest, TwoProcessesSavingAtOnceLoseNothing) {
  const testing::TempFolder temp{"save-test"};
  test::Pipe start;
  std::vector<std::unique_ptr<test::ChildProcess>> children;
  for (int child = 0; child < 2; ++child) {
    children.push_back(std::make_unique<test::ChildProcess>(
        [&, child] { return SaveInterleaved(temp.path(), start, child); }));
  }
  start.CloseWrite();
  for (auto& child : children) EXPECT_EQ(child->Wait(), 0);

  const SaveStore store(temp.path());
  EXPECT_EQ(store.CheckIntegrity(), "ok");
  // 200 own keys from each child plus the shared one make 401.
  EXPECT_EQ(store.Keys().size(), 2u * kSavesPerChild + 1);
  for (int child = 0; child < 2; ++child) {
    for (int i = 0; i < kSavesPerChild; ++i) ASSERT_EQ(store.Load(ChildKey(child, i)), ChildValue(child, i));
  }
  const auto shared = store.Load("shared");
  EXPECT_TRUE(shared == ChildValue(0, kSavesPerChild - 1) || shared == ChildValue(1, kSavesPerChild - 1))
      << shared.value_or("(none)");
}

}  // namespace
}  // namespace gw
