// Start-up cost of painting the whole icon set (goal: well under 50 ms at 128 pixels).
#include <benchmark/benchmark.h>

#include "platform/render/SpriteLibrary.h"
#include "ui/icons/GameIcons.h"

namespace {

// The library is built inside the loop, so each iteration registers the set into a new one, and
// the time includes creating and destroying it.
void BM_RegisterGameIcons(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    gw::SpriteLibrary library;
    gw::icons::RegisterGameIcons(library, size);
    benchmark::DoNotOptimize(library.all().size());
  }
}
BENCHMARK(BM_RegisterGameIcons)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

// The size stays at 128 for each captured icon, so the cases differ only in what they draw.
void BM_RenderIcon(benchmark::State& state, const char* name) {
  for (auto _ : state) benchmark::DoNotOptimize(gw::icons::RenderIcon(name, 128).rgba.data());
}
BENCHMARK_CAPTURE(BM_RenderIcon, coin, "coin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderIcon, settings, "settings")->Unit(benchmark::kMicrosecond);
// The middle argument only labels the case; the string selects the icon.
BENCHMARK_CAPTURE(BM_RenderIcon, roundabout_arrow, "arrow_ToRightFromUpCircle")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
