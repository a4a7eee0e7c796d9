// Every searchable kind can find a best trade (a candidate whose checks all pass) once its filters are
// loose: on the benchmark chain and on seeded random chains. A range too narrow for the long kinds or too
// wide for the short ones would leave the only-best-trades switch with nothing to show for them.
#include "app/utils/company_technical_indicators.h"
#include "strategies/reference/random_chains.h"
#include "strategies/reference/search_fixtures.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace
{

bool hasBestTrade(const Strategy &strategy, const SearchFixtures::Kind &kind)
{
    return SearchFixtures::anyCandidate(strategy,
        SearchFixtures::looseFilter(QString::fromLatin1(kind.id)),
        [](const Trade &trade) { return trade.isOK.value_or(false); });
}

class BestTrades : public ::testing::Test
{
protected:
    PinnedClock m_clock { DateTime::local(2024, 3, 1, 12) };
};

TEST_F(BestTrades, EveryKindFindsOneOnTheBenchmarkChain)
{
    const auto chain = std::make_shared<const OptionChain>(
        SearchFixtures::benchmarkChain(m_clock.now().millisecondsSinceEpoch() / 1000));
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds())
        EXPECT_TRUE(hasBestTrade(*SearchFixtures::searchInstance(kind, chain), kind)) << kind.id;
}

// The search keeps them: its five hold the OK candidates first, also for the kinds that rate every candidate
// alike and used to keep the first five they met.
TEST_F(BestTrades, TheSearchKeepsThemFirstOnTheBenchmarkChain)
{
    const auto chain = std::make_shared<const OptionChain>(
        SearchFixtures::benchmarkChain(m_clock.now().millisecondsSinceEpoch() / 1000));
    const auto isOk = [](const Trade &trade) { return trade.isOK.value_or(false); };
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds()) {
        const auto trades = SearchFixtures::searchInstance(kind, chain)
                                ->findTrades(SearchFixtures::looseFilter(QString::fromLatin1(kind.id)));
        ASSERT_FALSE(trades.empty()) << kind.id;
        EXPECT_TRUE(isOk(trades.front())) << kind.id;
        EXPECT_TRUE(std::is_partitioned(trades.begin(), trades.end(), isOk)) << kind.id;
    }
}

TEST_F(BestTrades, EveryKindFindsOneOnSeededRandomChains)
{
    std::map<std::string, int> chainsWithBest;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937_64 random(seed);
        OptionChain read = RandomChains::chain(random, m_clock.now());
        // A price below its 52-week high, so that a long call expects a gain.
        read.company.fiftyTwoWeekHigh = CompanyTechnicalIndicators::price(read.company) * 1.4;
        const auto chain = std::make_shared<const OptionChain>(std::move(read));
        for (const SearchFixtures::Kind &kind : SearchFixtures::kinds()) {
            if (hasBestTrade(*SearchFixtures::searchInstance(kind, chain), kind))
                ++chainsWithBest[kind.id];
        }
    }
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds())
        EXPECT_GT(chainsWithBest[kind.id], 0) << kind.id;
}

} // namespace
