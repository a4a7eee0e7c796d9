// Reading and walking an option chain of the size the strategy search meets: 20 expirations, two sides,
// 200 strikes each (8,000 options).
#include "app/models/trading/option/option_chain_model.h"
#include "tools/option_chains/option_chain_generator.h"

#include <benchmark/benchmark.h>

namespace
{
const Json &chainJson()
{
    static const Json json = OptionChainGenerator::generate({ .nowSeconds = 1'700'000'000 });
    return json;
}

const OptionChain &chain()
{
    static const OptionChain read = OptionChain::fromJson(chainJson());
    return read;
}

int64_t middleExpiration()
{
    return chain().expirations()[chain().expirations().size() / 2].expiration;
}

void readDecodedChain(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OptionChain::fromJson(chainJson()));
    state.SetItemsProcessed(state.iterations() * 8000);
}
BENCHMARK(readDecodedChain)->Unit(benchmark::kMillisecond);

void decodeAndReadChainText(benchmark::State &state)
{
    const std::string text = chainJson().dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(OptionChain::fromJson(Json::parse(text)));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(decodeAndReadChainText)->Unit(benchmark::kMillisecond);

void walkOneSide(benchmark::State &state)
{
    const int64_t expiration = middleExpiration();
    for (auto _ : state) {
        double sum = 0;
        for (const Option &option : chain().optionsForExpirationAndSide(expiration, u"put"))
            sum += option.delta;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(walkOneSide);

void lookUpByStrike(benchmark::State &state)
{
    const OptionChainSide *side = chain().findSide(middleExpiration(), u"call");
    const auto strikes = side->strikes();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(side->optionsAtStrike(strikes[i]).data());
        i = (i + 37) % strikes.size();
    }
}
BENCHMARK(lookUpByStrike);

void closestOptionToPrice(benchmark::State &state)
{
    const int64_t expiration = middleExpiration();
    double price = 400;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain().closestOptionToPrice(u"put", expiration, price));
        price = price > 600 ? 400 : price + 0.37;
    }
}
BENCHMARK(closestOptionToPrice);
} // namespace

BENCHMARK_MAIN();
