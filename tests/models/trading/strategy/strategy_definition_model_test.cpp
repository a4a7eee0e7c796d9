/*
 * Checks the fixed catalogue of strategy kinds in StrategyDefinition: the list and its order, each
 * entry's texts, flags and default limits, lookup by id, and text search. getAllStrategies returns
 * the whole list. getStrategyById returns one entry or an empty result. searchStrategies returns,
 * in catalogue order, the entries whose name, description or category contain the text.
 */
#include "app/models/trading/strategy/strategy_definition_model.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Collects names in the order the search returned them, so the comparisons below also check order.
QStringList namesOf(const std::vector<StrategyDefinition> &strategies)
{
    QStringList names;
    for (const auto &strategy : strategies)
        names.append(strategy.name);
    return names;
}
} // namespace

TEST(StrategyCatalogue, ListsTheKindsInOrderWithTheirClassification)
{
    struct Expected {
        const char *id;
        const char *type;
    };
    // Lists nineteen kinds in catalogue order, each with the type strategyType reports. This type
    // is separate from the category, e.g. SHORT_CALL has category basic but type naked.
    const Expected expected[] = {
        { "SHORT_PUT", "naked" },
        { "SHORT_CALL", "naked" },
        { "COVERED_PUT", "covered" },
        { "COVERED_CALL", "covered" },
        { "LONG_CALL", "basic" },
        { "LONG_PUT", "basic" },
        { "CREDIT_PUT_SPREAD", "naked" },
        { "CREDIT_CALL_SPREAD", "naked" },
        { "DEBIT_PUT_SPREAD", "spread" },
        { "DEBIT_CALL_SPREAD", "spread" },
        { "SHORT_STRANGLE", "naked" },
        { "LONG_STRANGLE", "spread" },
        { "SHORT_STRADDLE", "naked" },
        { "LONG_STRADDLE", "spread" },
        { "SHORT_IRON_CONDOR", "naked" },
        { "LONG_IRON_CONDOR", "spread" },
        { "SHORT_BUTTERFLY", "naked" },
        { "LONG_BUTTERFLY", "spread" },
        { "STOCK_TRADE_LONG", "basic" },
    };
    const auto all = StrategyDefinition::getAllStrategies();
    ASSERT_EQ(all.size(), std::size(expected));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(all[i].id, QLatin1String(expected[i].id));
        EXPECT_EQ(all[i].strategyType(), QLatin1String(expected[i].type));
        // Every kind shares the same default window of 30 to 55 days and delta band of 0.2 to 0.5.
        EXPECT_EQ(all[i].maxDte, 55);
        EXPECT_EQ(all[i].minDte, 30);
        EXPECT_EQ(all[i].maxDelta, 0.5);
        EXPECT_EQ(all[i].minDelta, 0.2);
    }
    // A second call returns an equal list, so the catalogue does not change between calls.
    EXPECT_EQ(StrategyDefinition::getAllStrategies(), all);
}

TEST(StrategyCatalogue, EntriesCarryTheirTextsAndFlags)
{
    const auto shortCall = StrategyDefinition::getStrategyById("SHORT_CALL");
    ASSERT_TRUE(shortCall);
    // Comparing the whole entry means every field not named here must equal its value in a
    // default-built entry.
    EXPECT_EQ(*shortCall,
        (StrategyDefinition { .id = "SHORT_CALL",
            .name = "Short Naked Call",
            .description = "Sell a call option to collect premium with bearish outlook",
            .isShort = true,
            .isBearish = true,
            .category = "basic",
            .legsCount = 1,
            .maxDte = 55,
            .minDte = 30,
            .maxDelta = 0.5,
            .minDelta = 0.2,
            .riskLevel = "high",
            .hasUnlimitedRisk = true }));

    const auto stock = StrategyDefinition::getStrategyById("STOCK_TRADE_LONG");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->name, "Stock Trade");
    EXPECT_EQ(stock->category, "stock");
    // The stock trade carries no option legs.
    EXPECT_EQ(stock->legsCount, 0);
    EXPECT_TRUE(stock->isBullish);
    EXPECT_TRUE(stock->hasUnlimitedProfit);

    const auto coveredCall = StrategyDefinition::getStrategyById("COVERED_CALL");
    ASSERT_TRUE(coveredCall);
    // A covered call is flagged short, covered and neutral at once, with low risk.
    EXPECT_TRUE(coveredCall->isShort && coveredCall->isCovered && coveredCall->isNeutral);
    EXPECT_EQ(coveredCall->riskLevel, "low");
}

TEST(StrategyCatalogue, LooksKindsUpByExactId)
{
    const auto shortPut = StrategyDefinition::getStrategyById("SHORT_PUT");
    ASSERT_TRUE(shortPut);
    EXPECT_EQ(shortPut->name, "Short Naked Put");
    // Lookup is exact, so a different letter case, an empty id, a trailing space or a partial name
    // each give an empty result.
    for (const char *id : { "short_put", "", "SHORT_PUT ", "IRON_CONDOR" })
        EXPECT_FALSE(StrategyDefinition::getStrategyById(QString::fromLatin1(id))) << id;
}

TEST(StrategyCatalogue, SearchesNameDescriptionAndCategoryIgnoringCase)
{
    // The short iron condor is named Iron Condor, so both condor kinds match in any letter case.
    const QStringList condors = { "Iron Condor", "Long Iron Condor" };
    for (const char *text : { "CONDOR", "condor", "CoNdOr" })
        EXPECT_EQ(namesOf(StrategyDefinition::searchStrategies(QString::fromLatin1(text))), condors) << text;

    // The outlook flags play no part: "Covered Call" and "Long Iron Condor" are neutral but say nothing of it.
    EXPECT_EQ(namesOf(StrategyDefinition::searchStrategies("neutral")),
        QStringList({ "Short Strangle",
            "Long Strangle",
            "Short Straddle",
            "Long Straddle",
            "Iron Condor",
            "Short Butterfly",
            "Long Butterfly" }));
    // Found by category alone.
    EXPECT_EQ(namesOf(StrategyDefinition::searchStrategies("BASIC")),
        QStringList(
            { "Short Naked Put", "Short Naked Call", "Short Covered Put", "Covered Call", "Long Call", "Long Put" }));

    // An empty text matches all 19 entries, while a text found nowhere gives an empty list.
    EXPECT_EQ(StrategyDefinition::searchStrategies("").size(), 19u);
    EXPECT_TRUE(StrategyDefinition::searchStrategies("xyzzy").empty());
}
