#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "platform/save/ChildProcess.h"
#include "platform/save/SaveStore.h"
#include "support/TempFolder.h"

namespace gw {
namespace {

constexpr std::string_view kPrefix = R"({"count":)";

// Large enough to span several database pages, so a torn write would show as a mismatched body.
std::string RecordFor(int count) {
  std::string padding(64 * 1024, static_cast<char>('a' + count % 26));
  return std::string(kPrefix) + std::to_string(count) + R"(,"padding":")" + padding + "\"}";
}

// The count a record claims to hold, or -1 when the text is not exactly the record for that count.
int CountIn(const std::string& record) {
  int count = -1;
  if (record.compare(0, kPrefix.size(), kPrefix) != 0) return -1;
  std::from_chars(record.data() + kPrefix.size(), record.data() + record.size(), count);
  return record == RecordFor(count) ? count : -1;
}

// Busy work of a seeded random length between the last count read and the kill, so that the kill lands
// anywhere within the next save instead of always just after the report; nothing waits on the clock.
volatile int spinSink = 0;
void Spin(int iterations) {
  for (int i = 0; i < iterations; ++i) spinSink = i;
}

// Saves count+1, count+2, ... under one key and reports each committed count, until killed.
int SaveUntilKilled(const std::filesystem::path& folder, test::Pipe& counts) {
  counts.CloseRead();
  SaveStore store(folder);
  int count = CountIn(store.Load("progress").value_or(RecordFor(0)));
  if (count < 0) return 2;
  for (;;) {
    store.Save("progress", RecordFor(++count));
    if (!counts.Write(count)) return 3;
  }
}

// Killing the game at any moment keeps the last save it finished, whole, and a sound database.
TEST(SaveStoreCrashTest, KilledWhileSavingKeepsLastCommittedRecord) {
  const testing::TempFolder temp{"save-test"};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> savesBeforeKill(1, 40);
  std::uniform_int_distribution<int> spinBeforeKill(0, 1 << 20);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::Pipe counts;
    test::ChildProcess child([&] { return SaveUntilKilled(temp.path(), counts); });
    counts.CloseWrite();

    const int target = savesBeforeKill(random);
    int lastReported = 0;
    for (int read = 0; read < target; ++read) {
      const auto count = counts.Read<int>();
      ASSERT_TRUE(count.has_value()) << "the child stopped early: exit " << child.Wait();
      lastReported = *count;
    }
    Spin(spinBeforeKill(random));
    ASSERT_EQ(child.Kill(), -SIGKILL);
    // Counts committed between the last read and the kill are still in the pipe.
    while (const auto count = counts.Read<int>()) lastReported = *count;

    const SaveStore store(temp.path());
    ASSERT_EQ(store.CheckIntegrity(), "ok");
    const int saved = CountIn(store.Load("progress").value_or(""));
    // The save in flight at the kill may have committed before its count was reported.
    ASSERT_TRUE(saved == lastReported || saved == lastReported + 1)
        << "saved " << saved << ", last reported " << lastReported;
  }
}

}  // namespace
}  // namespace gw
