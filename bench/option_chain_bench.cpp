// Reading and walking an option chain of the size the strategy search meets: 20 expirations, two sides,
// 200 strikes each (8,000 options).
#include "app/models/trading/option/option_chain_bytes.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/services/api/api_response.h"
#include "tools/option_chains/option_chain_generator.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{
// Generated once, on first call, at the fixed "now" of 1,700,000,000 seconds, so every run reads
// the same chain and generation stays out of the timed loops.
const Json &chainJson()
{
    static const Json json = OptionChainGenerator::generate({ .nowSeconds = 1'700'000'000 });
    return json;
}

// Read once from that JSON and shared by the walking runs, each of which reaches it before its
// timed loop, so this read is never timed.
const OptionChain &chain()
{
    static const OptionChain read = OptionChain::fromJson(chainJson());
    return read;
}

int64_t middleExpiration()
{
    // With 20 expirations, index 20 / 2 = 10 picks the eleventh; the chain needs at least one
    // expiration.
    return chain().expirations()[chain().expirations().size() / 2].expiration;
}

void readDecodedChain(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OptionChain::fromJson(chainJson()));
    // 8000 is 20 expirations × 2 sides × 200 strikes, so items per second counts options read.
    state.SetItemsProcessed(state.iterations() * 8000);
}
BENCHMARK(readDecodedChain)->Unit(benchmark::kMillisecond);

void decodeAndReadChainText(benchmark::State &state)
{
    // Serialized once outside the loop, so each iteration times the text parse plus the read into
    // a chain.
    const std::string text = chainJson().dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(OptionChain::fromJson(Json::parse(text)));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(decodeAndReadChainText)->Unit(benchmark::kMillisecond);

// What the search's chain fetch does with a reply on its pool thread: the envelope's bytes parsed with
// simdjson and read into the chain that the engine searches.
HttpResponse chainReply()
{
    // A success envelope around the chain, with status 200 and a JSON content type, as a reply
    // would arrive.
    const Json envelope = { { "success", true }, { "data", chainJson() } };
    return { 200, QByteArray::fromStdString(envelope.dump()), "application/json; charset=utf-8", {} };
}

std::shared_ptr<OptionChain> readReply(const HttpResponse &reply)
{
    std::shared_ptr<OptionChain> chain;
    // Either callback may fill the chain: one reads from the simdjson element, the other from a
    // Json tree; readApiResponseBytes decides which one runs.
    readApiResponseBytes(
        reply,
        [&](const simdjson::dom::element &data) {
            chain = std::make_shared<OptionChain>(OptionChainBytes::read(data));
        },
        [&](const Json &data) { chain = std::make_shared<OptionChain>(OptionChain::fromJson(data)); });
    return chain;
}

void chainReplyBytesToEngineReady(benchmark::State &state)
{
    const HttpResponse reply = chainReply();
    for (auto _ : state)
        benchmark::DoNotOptimize(readReply(reply));
    state.counters["bytes"] = double(reply.body.size());
}
BENCHMARK(chainReplyBytesToEngineReady)->Unit(benchmark::kMillisecond);

// The same reply through the JSON tree, for comparison.
void chainReplyTreeToEngineReady(benchmark::State &state)
{
    const HttpResponse reply = chainReply();
    for (auto _ : state) {
        std::shared_ptr<OptionChain> chain;
        readApiResponse(
            reply, [&](const Json &data) { chain = std::make_shared<OptionChain>(OptionChain::fromJson(data)); });
        benchmark::DoNotOptimize(chain);
    }
}
BENCHMARK(chainReplyTreeToEngineReady)->Unit(benchmark::kMillisecond);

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
        // Steps of 37 modulo the strike count visit strikes out of order; with 200 strikes, which
        // 37 does not divide, every strike is visited before any repeats.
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
        // Sweeps from 400 to just above 600 in steps of 0.37, then wraps, so most queries fall
        // between strikes.
        price = price > 600 ? 400 : price + 0.37;
    }
}
BENCHMARK(closestOptionToPrice);
} // namespace

BENCHMARK_MAIN();
