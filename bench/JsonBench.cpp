#include "platform/json/Json.h"

#include <benchmark/benchmark.h>

namespace Trelk {
namespace {

/// One object of that many members, as a cached configuration or a hostile request might bring.
std::string WideObject(int64_t members) {
    std::string text = "{";
    for (int64_t index = 0; index < members; ++index) {
        text += fmt::format("{}\"key{}\":{}", index == 0 ? "" : ",", index, index);
    }
    return text + "}";
}

/// The target is well under 0.1 s for 100,000 members: parsing grows with the text, not with its square.
void ParseWideObject(benchmark::State& state) {
    const std::string text = WideObject(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Json::Parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseWideObject)->ArgName("members")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Trelk
