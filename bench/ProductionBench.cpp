#include "state/production/FactoryCore.h"

#include <benchmark/benchmark.h>

namespace Trelk::Core {
namespace {

constexpr int64_t Start = 1'700'000'000'000;

/// A run that was claimed part-way, which is the longest path through the core.
ProductionData RunWith(int64_t boosters) {
    ProductionData run{Start, Start + 5'000, 60'000, 2, {}, 10, 3, 0.25};
    for (int64_t index = 0; index < boosters; ++index) {
        const int64_t from = Start + 3'000 + index * 9'000;
        run.Boosters.push_back({from, from + 4'000, 0.5f});
    }
    return run;
}

/// The targets are 100 ns without boosters and 500 ns with three.
void GetProductionResult(benchmark::State& state) {
    const ProductionData run = RunWith(state.range(0));
    int64_t now = Start + 27'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(now);
        benchmark::DoNotOptimize(FactoryCore::GetProductionResult(run, now));
    }
}
BENCHMARK(GetProductionResult)->ArgName("boosters")->Arg(0)->Arg(3);

} // namespace
} // namespace Trelk::Core
