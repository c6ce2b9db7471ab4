// Cost of saving and loading one 1 KB record, the size of a progress record. Each save is a durable
// commit (WAL, synchronous=FULL), so the save figure is mostly the disk's flush time: run it on the disk
// the game will use (TMPDIR picks the folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/save/SaveStore.h"

namespace gw {
namespace {

constexpr int kRounds = 10000;

class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() / ("gw-save-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string OneKilobyteRecord() {
  std::string record = R"({"level":12,"stars":[3,2,3],"padding":")";
  record.append(1024 - record.size() - 2, 'x');
  return record + "\"}";
}

void BM_Save1KB(benchmark::State& state) {
  const BenchFolder folder;
  SaveStore store(folder.path());
  std::string record = OneKilobyteRecord();
  int round = 0;
  for (auto _ : state) {
    // SQLite skips writing a record that did not change; a real save always changes something.
    const std::string counter = std::to_string(++round);
    record.replace(record.size() - 2 - counter.size(), counter.size(), counter);
    store.Save("progress", record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_Save1KB)->Iterations(kRounds)->Unit(benchmark::kMicrosecond);

void BM_Load1KB(benchmark::State& state) {
  const BenchFolder folder;
  SaveStore store(folder.path());
  const std::string record = OneKilobyteRecord();
  store.Save("progress", record);
  for (auto _ : state) benchmark::DoNotOptimize(store.Load("progress"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_Load1KB)->Iterations(kRounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gw
