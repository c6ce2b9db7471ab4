// Per-frame cost of running float tweens: our TweenManager against tweeny (Debian libtweeny-dev) on the same
// workload, 10k and 100k tweens eased Linear or OutQuad, each writing into a float array. Every iteration is
// one frame. Read "seconds_per_tween_update" (3.1n = 3.1 ns) and "allocs_per_frame" (operator new calls
// while running; steady state should be 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <tweeny/tweeny.h>

#include "AllocationCounter.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int32_t kFrameMilliseconds = 16;
// Long enough that no tween finishes while a benchmark runs.
constexpr float kTweenSeconds = 100000.f;
constexpr uint32_t kTweenMilliseconds = 100000000u;

void ReportPerTween(benchmark::State& state, int64_t tweens, int64_t allocationsBefore) {
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  state.counters["seconds_per_tween_update"] =
      benchmark::Counter(static_cast<double>(tweens),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * tweens);
}

void OurFloatTweens(benchmark::State& state, gw::Ease ease) {
  const auto count = static_cast<size_t>(state.range(0));
  gw::TweenManager manager;
  std::vector<float> values(count, 0.f);
  for (float& value : values) {
    float* target = &value;
    gw::Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, 1.f, kTweenSeconds)
        .SetEase(ease);
  }
  manager.Update(kFrameSeconds);  // starts every tween: reads start values
  const int64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    manager.Update(kFrameSeconds);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, static_cast<int64_t>(count), allocationsBefore);
}

template <class Easing>
void TweenyFloatTweens(benchmark::State& state, Easing easing) {
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<float> values(count, 0.f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    tweens.push_back(tweeny::from(0.f).to(1.f).during(kTweenMilliseconds).via(easing));
  }
  const int64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    for (size_t i = 0; i < count; ++i) values[i] = tweens[i].step(kFrameMilliseconds);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  ReportPerTween(state, static_cast<int64_t>(count), allocationsBefore);
}

void BM_Ours_Linear(benchmark::State& state) {
  OurFloatTweens(state, gw::Ease::Linear);
}
void BM_Ours_OutQuad(benchmark::State& state) {
  OurFloatTweens(state, gw::Ease::OutQuad);
}
void BM_Tweeny_Linear(benchmark::State& state) {
  TweenyFloatTweens(state, tweeny::easing::linear);
}
void BM_Tweeny_OutQuad(benchmark::State& state) {
  TweenyFloatTweens(state, tweeny::easing::quadraticOut);
}

BENCHMARK(BM_Ours_Linear)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Tweeny_Linear)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Ours_OutQuad)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Tweeny_OutQuad)->Arg(10000)->Arg(100000);

}  // namespace
