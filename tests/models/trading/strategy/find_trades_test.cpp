/*
 * Tests Strategy::findTrades through a scripted subclass that logs every option it is handed and
 * adds whatever candidates a per-test lambda returns. Each test builds settings over a fixture
 * option chain and runs findTrades with the fixture filter. It then checks both the returned
 * trades and the logged calls. Together the tests cover which expirations fall in the day window,
 * which options pass the side and delta band, how duplicates are dropped, how many trades are kept
 * and in what order, and when the search stops early or throws.
 */
#include "app/models/trading/strategy/candidate_collector.h"
#include "app/models/trading/strategy/strategy_model.h"

#include "support/pinned_clock.h"
#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace StrategyFixtures;

namespace
{

// A kind whose generator records each option it is handed and offers what the script returns.
class ScriptedStrategy : public Strategy
{
public:
    // The rated flag is what ratesCandidates reports. It chooses whether findTrades ranks
    // candidates by rating or uses the OK-first rule that the unrated-kind test checks.
    ScriptedStrategy(StrategySettings settings, bool rated)
        : Strategy(std::move(settings))
        , m_rated(rated)
    {
    }

    // By default the script offers nothing, so tests that only look at which options were handed
    // need not set it. A test assigns its own lambda before calling findTrades.
    std::function<std::vector<Trade>(const Option &)> script = [](const Option &) { return std::vector<Trade>(); };
    // This is mutable because generateCandidates is const. It keeps the handed options in call
    // order, which strikesOf turns into the strike lists the tests compare.
    mutable std::vector<Option> calls;

protected:
    void generateCandidates(
        const Option &option, const StrategyFilterOption &, CandidateCollector &collector) const override
    {
        // The option is logged before the script runs, so an option whose script throws is still
        // recorded.
        calls.push_back(option);
        for (Trade trade : script(option))
            collector.add(std::move(trade));
    }
    bool ratesCandidates() const override { return m_rated; }

private:
    bool m_rated;
};

// Builds settings for the given kind id that check only puts and share the chain as a const shared
// pointer. Day and delta limits keep the settings' defaults unless a test overrides them.
StrategySettings settings(const char *id, OptionChain chain)
{
    StrategySettings result;
    result.id = QString::fromLatin1(id);
    result.sideToCheck = QStringLiteral("put");
    result.optionChain = std::make_shared<const OptionChain>(std::move(chain));
    return result;
}

// Makes a one-leg short put at the option's strike and expiration, with the given rating and entry
// price. The id is the strike as text, e.g. strike 83 gives id 83, which is what tradeIds
// compares.
Trade candidateOn(const Option &option, double rating, double entryPrice = 1.0)
{
    Trade result = trade({ leg(LegAction::SELL, "PUT", option.strike, option.expiration) }, entryPrice);
    result.tradeRating = rating;
    result.id = QString::number(option.strike);
    return result;
}

std::vector<double> strikesOf(const std::vector<Option> &options)
{
    std::vector<double> result;
    for (const Option &option : options)
        result.push_back(option.strike);
    return result;
}

class FindTrades : public testing::Test
{
protected:
    // The clock is pinned to now() for each test, so that expirationIn(days) and the day count
    // findTrades takes start from the same instant.
    PinnedClock clock { now() };
};

} // namespace

// The chain has expirations 29, 30, 55 and 56 days out, with one put each whose strike equals its
// day count. Only the 30- and 55-day puts are handed over, so both ends of the default window
// count. The result is empty because the default script offers nothing.
TEST_F(FindTrades, SearchesTheExpirationsInsideTheWindowOfDaysInclusive)
{
    std::vector<Option> options;
    for (const int days : { 29, 30, 55, 56 })
        options.push_back(option({ "put", double(days), 1, 1.1, -0.3 }, expirationIn(days)));
    ScriptedStrategy strategy(settings("SHORT_PUT", chain(company(100), options)), true);
    EXPECT_TRUE(strategy.findTrades(filter()).empty());
    EXPECT_EQ(strikesOf(strategy.calls), std::vector<double>({ 30, 55 }));

    // An expiration 23 hours away is 0 days away.
    OptionChain soon = chain(
        company(100), { option({ "put", 90, 1, 1.1, -0.3 }, now().millisecondsSinceEpoch() / 1000 + 23 * 3600) });
    StrategySettings sameDay = settings("SHORT_PUT", soon);
    // With both limits at 0, only a day-0 expiration can pass. A single call therefore shows that
    // the partial day is rounded down rather than up.
    sameDay.minDte = 0;
    sameDay.maxDte = 0;
    ScriptedStrategy sameDayStrategy(sameDay, true);
    sameDayStrategy.findTrades(filter());
    EXPECT_EQ(sameDayStrategy.calls.size(), 1u);
}

TEST_F(FindTrades, HandsOnlyOptionsOfItsSideInsideTheDeltaBand)
{
    const int64_t expiration = expirationIn(40);
    ScriptedStrategy strategy(settings("SHORT_PUT",
                                  chain(company(100),
                                      { option({ "put", 80, 1, 1.1, -0.19 }, expiration),
                                          option({ "put", 85, 1, 1.1, -0.2 }, expiration),
                                          option({ "put", 90, 1, 1.1, -0.5 }, expiration),
                                          option({ "put", 95, 1, 1.1, -0.51 }, expiration),
                                          option({ "put", 96, 1, 1.1, 0.0 }, expiration),
                                          option({ "put", 97, 1, 1.1, 0.35 }, expiration),
                                          option({ "call", 100, 1, 1.1, 0.3 }, expiration) })),
        true);
    strategy.findTrades(filter());
    EXPECT_EQ(strikesOf(strategy.calls), std::vector<double>({ 85, 90, 97 }));
}

TEST_F(FindTrades, KeepsTheFirstOfDuplicateCandidatesFromDifferentCalls)
{
    const int64_t expiration = expirationIn(40);
    ScriptedStrategy strategy(
        settings("SHORT_PUT",
            chain(company(100),
                { option({ "put", 85, 1, 1.1, -0.3 }, expiration), option({ "put", 90, 1, 1.1, -0.3 }, expiration) })),
        true);
    // Both calls build the same short put at 90 for 1.00; the second call's copy goes.
    strategy.script = [&](const Option &handed) {
        // Each call rewrites the handed option to strike 90, so both calls yield identical legs
        // and price. The id, set from the handed strike, tells the two copies apart.
        Option at90 = handed;
        at90.strike = 90;
        Trade first = candidateOn(at90, 1);
        first.id = QStringLiteral("from ") + QString::number(handed.strike);
        return std::vector<Trade> { first };
    };
    EXPECT_EQ(tradeIds(strategy.findTrades(filter())), QStringList({ "from 85" }));
    // Both generator calls still happen; the duplicate is dropped from the result, not avoided by
    // skipping a call.
    EXPECT_EQ(strategy.calls.size(), 2u);

    // This part calls cleanTrades directly. The batch holds 90 and 91 at rating 3; the kept list
    // holds 90 at rating 9 and a 91 under another type.
    std::vector<Trade> batch = { candidateOn(option({ "put", 90, 1, 1.1, -0.3 }, expiration), 3),
        candidateOn(option({ "put", 91, 1, 1.1, -0.3 }, expiration), 3) };
    // The same legs and price under another kind are no duplicate.
    Trade otherKind = candidateOn(option({ "put", 91, 1, 1.1, -0.3 }, expiration), 9);
    otherKind.strategyType = QStringLiteral("CREDIT_PUT_SPREAD");
    const std::vector<Trade> kept = { candidateOn(option({ "put", 90, 1, 1.1, -0.3 }, expiration), 9), otherKind };
    // The batch's 90 is dropped even though its rating differs, so rating plays no part in the
    // match. The returned list and the batch itself both end as just 91.
    EXPECT_EQ(tradeIds(Strategy::cleanTrades(batch, kept)), QStringList({ "91" }));
    EXPECT_EQ(tradeIds(batch), QStringList({ "91" }));
}

TEST_F(FindTrades, ReturnsTheFiveHighestRatedInFoundOrderAmongEqualRatings)
{
    // Ratings are listed by strike, from 80 to 86. Sorted, the result is 83 (30), then 81 and 84
    // (12) in found order, then 85 (5), then 80 as the first of three zeros; 82 and 86 miss the
    // five.
    const double ratings[] = { 0, 12, 0, 30, 12, 5, 0 };
    std::vector<Option> options;
    for (int i = 0; i < 7; ++i)
        options.push_back(option({ "put", 80.0 + i, 1, 1.1, -0.3 }, expirationIn(i < 4 ? 35 : 40)));
    ScriptedStrategy strategy(settings("SHORT_PUT", chain(company(100), options)), true);
    strategy.script = [&](const Option &handed) {
        return std::vector<Trade> { candidateOn(handed, ratings[int(handed.strike) - 80]) };
    };
    EXPECT_EQ(tradeIds(strategy.findTrades(filter())), QStringList({ "83", "81", "84", "85", "80" }));
}

// An unrated kind keeps its OK candidates first and stops once five OK ones are kept; with fewer, it
// looks at every candidate and keeps the first found behind the OK ones.
TEST_F(FindTrades, AnUnratedKindStopsOnceFiveOkCandidatesAreKept)
{
    // okStrikes are the strikes whose candidates are marked OK. kept is the expected ids in order,
    // and calls is the expected number of generator calls.
    const struct {
        std::vector<int> okStrikes;
        QStringList kept;
        size_t calls;
    } cases[] = {
        { { 81, 83, 84, 85, 86, 88 }, { "81", "83", "84", "85", "86" }, 7 },
        { { 86 }, { "86", "80", "81", "82", "83" }, 10 },
        { {}, { "80", "81", "82", "83", "84" }, 10 },
    };
    // In the first case the fifth OK strike is 86, the seventh option, so the search stops after 7
    // calls and 88 is never seen. In the second, 86 leads and the first four others fill the rest
    // after all 10 calls. In the third, with none OK, the first five found are kept.
    for (const auto &c : cases) {
        std::vector<Option> options;
        for (int i = 0; i < 10; ++i)
            options.push_back(option({ "put", 80.0 + i, 1, 1.1, -0.3 }, expirationIn(40)));
        // rated is false here and every candidate gets rating 0, so ranking cannot come from
        // ratings.
        ScriptedStrategy strategy(settings("LONG_PUT", chain(company(100), options)), false);
        strategy.script = [&c](const Option &handed) {
            Trade candidate = candidateOn(handed, 0);
            candidate.isOK = std::find(c.okStrikes.begin(), c.okStrikes.end(), int(handed.strike)) != c.okStrikes.end();
            return std::vector<Trade> { candidate };
        };
        EXPECT_EQ(tradeIds(strategy.findTrades(filter())), c.kept);
        EXPECT_EQ(strategy.calls.size(), c.calls);
    }
}

TEST_F(FindTrades, NeutralKindsAreCalledOncePerExpirationWithItsFirstOption)
{
    const int64_t first = expirationIn(35), second = expirationIn(40), third = expirationIn(45);
    OptionChain options = chain(company(100),
        { option({ "put", 95, 1, 1.1, -0.45 }, first),
            option({ "put", 90, 1, 1.1, 0.0 }, first),
            option({ "call", 105, 1, 1.1, 0.3 }, second),
            option({ "put", 80, 1, 1.1, -0.1 }, third) });
    // The second expiration has no puts at all: there is nothing to pair, so it is skipped.
    ScriptedStrategy strategy(settings("SHORT_IRON_CONDOR", options), false);
    // Only expirations that have a put get a call, and each gets just one, not one per option in
    // the band.
    EXPECT_TRUE(strategy.findTrades(filter()).empty());
    ASSERT_EQ(strategy.calls.size(), 2u);
    // The handed option is the 90 put even though the 95 put is listed first. Its delta of 0.0 is
    // outside the band, so the band did not pick it.
    EXPECT_EQ(strategy.calls[0].strike, 90.0);
    EXPECT_EQ(strategy.calls[0].expiration, first);
    // The third expiration's only put has delta -0.1, also outside the band, yet it is still
    // handed over.
    EXPECT_EQ(strategy.calls[1].expiration, third);
}

TEST_F(FindTrades, NothingInsideTheWindowMeansNoGeneratorCall)
{
    // A default-built OptionChain has no options, and the 90-day option lies past the window. Both
    // give no trades and never reach the generator.
    ScriptedStrategy placeholder(settings("SHORT_PUT", OptionChain()), true);
    EXPECT_TRUE(placeholder.findTrades(filter()).empty());
    ScriptedStrategy farOut(
        settings("SHORT_PUT", chain(company(100), { option({ "put", 90, 1, 1.1, -0.3 }, expirationIn(90)) })), true);
    EXPECT_TRUE(farOut.findTrades(filter()).empty());
    EXPECT_TRUE(placeholder.calls.empty());
    EXPECT_TRUE(farOut.calls.empty());
}

TEST_F(FindTrades, AGeneratorErrorEndsTheSearch)
{
    ScriptedStrategy strategy(settings("SHORT_PUT",
                                  chain(company(100),
                                      { option({ "put", 85, 1, 1.1, -0.3 }, expirationIn(40)),
                                          option({ "put", 90, 1, 1.1, -0.3 }, expirationIn(40)) })),
        true);
    // The script throws on the second option. findTrades passes the exception on instead of
    // returning the candidate already built from 85.
    strategy.script = [](const Option &handed) -> std::vector<Trade> {
        if (handed.strike == 90)
            throw std::runtime_error("bad quote");
        return { candidateOn(handed, 1) };
    };
    EXPECT_THROW(strategy.findTrades(filter()), std::runtime_error);
}
