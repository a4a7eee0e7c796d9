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

bool anyBest(const std::vector<Trade> &trades)
{
    return std::any_of(trades.begin(), trades.end(), [](const Trade &trade) { return trade.isOK.value_or(false); });
}

class BestTrades : public ::testing::Test
{
protected:
    PinnedClock m_clock { DateTime::local(2024, 3, 1, 12) };
};

TEST_F(BestTrades, EveryKindFindsOneOnTheBenchmarkChain)
{
    const OptionChain chain = SearchFixtures::benchmarkChain(m_clock.now().millisecondsSinceEpoch() / 1000);
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds()) {
        const auto strategy = SearchFixtures::searchInstance(kind, chain);
        const auto candidates
            = SearchFixtures::allCandidates(*strategy, SearchFixtures::looseFilter(QString::fromLatin1(kind.id)));
        EXPECT_TRUE(anyBest(candidates)) << kind.id << ": none OK of " << candidates.size();
    }
}

TEST_F(BestTrades, EveryKindFindsOneOnSeededRandomChains)
{
    std::map<std::string, int> chainsWithBest;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937_64 random(seed);
        OptionChain chain = RandomChains::chain(random, m_clock.now());
        // A price below its 52-week high, so that a long call expects a gain.
        chain.company.fiftyTwoWeekHigh = CompanyTechnicalIndicators::price(chain.company) * 1.4;
        for (const SearchFixtures::Kind &kind : SearchFixtures::kinds()) {
            const auto strategy = SearchFixtures::searchInstance(kind, chain);
            if (anyBest(SearchFixtures::allCandidates(
                    *strategy, SearchFixtures::looseFilter(QString::fromLatin1(kind.id)))))
                ++chainsWithBest[kind.id];
        }
    }
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds())
        EXPECT_GT(chainsWithBest[kind.id], 0) << kind.id;
}

} // namespace
