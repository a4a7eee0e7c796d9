// Readers given the largest or most hostile input a server could send: each must stay linear (or refuse
// the input at once) so that no reply freezes the app.
#include "app/core/json_reader.h"
#include "app/models/common/base_model.h"
#include "app/models/trading/option/option_chain_model.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
// A million-digit "marketCap": refused as malformed.
void readMillionDigitBigInt(benchmark::State &state)
{
    const Json text = std::string(1'000'000, '9');
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseModel::parseBigInt(text));
}
BENCHMARK(readMillionDigitBigInt)->Unit(benchmark::kMillisecond);

// The longest big-integer text still read.
void readThousandDigitBigInt(benchmark::State &state)
{
    const Json text = std::string(1'000, '9');
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseModel::parseBigInt(text));
}
BENCHMARK(readThousandDigitBigInt)->Unit(benchmark::kMicrosecond);

Json optionJson(int i)
{
    return { { "optionId", "o" + std::to_string(i) },
        { "expiration", 1'900'000'000 },
        { "strike", i + 0.5 },
        { "side", "call" },
        { "inTheMoney", false } };
}

// One side of `range(0)` strikes whose keys arrive in descending order.
Json sideJson(int strikes)
{
    std::string text = "{\"1900000000\": {\"call\": {";
    for (int i = strikes; i-- > 0;)
        text += (i + 1 == strikes ? "\"" : ",\"") + std::to_string(i) + ".5\": [" + optionJson(i).dump() + "]";
    return JsonReader::parse(text + "}}}");
}

void buildLargeSide(benchmark::State &state)
{
    const Json json = sideJson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(OptionChain::fromJson(json));
}
BENCHMARK(buildLargeSide)->Arg(5'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void parseLargeSideText(benchmark::State &state)
{
    const std::string text = sideJson(int(state.range(0))).dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonReader::parse(text));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(parseLargeSideText)->Arg(40'000)->Unit(benchmark::kMillisecond);

void refuseDeepNesting(benchmark::State &state)
{
    const std::string text(size_t(state.range(0)), '[');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(JsonReader::parse(text));
        } catch (const std::exception &) {
        }
    }
}
BENCHMARK(refuseDeepNesting)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
