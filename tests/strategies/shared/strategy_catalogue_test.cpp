/*
 * Pins down what StrategyCatalogue builds: withId for each id in the table below, the plain
 * Strategy fallback for unknown ids, the order and flags of getAllStrategies, create with
 * caller-supplied settings, and the stock trade rows. The Expected table holds, per id, the class,
 * side, flags, name, minimum days to expiry, maximum delta and readable name, and expectEntry
 * compares an instance against one row. The bullish, bearish and neutral flags are checked outside
 * expectEntry because getAllStrategies reports them differently for the short single options.
 */
#include "app/models/trading/strategy/strategy_model.h"
#include "app/strategies/basic/long_naked_option_strategy.h"
#include "app/strategies/basic/short_option_strategy.h"
#include "app/strategies/butterflies/iron_butterfly_strategy.h"
#include "app/strategies/butterflies/iron_condor_strategy.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/strategies/stocks/strock_trade_strategy.h"
#include "app/strategies/strangles/straddle_strategy.h"
#include "app/strategies/strangles/strangle_strategy.h"
#include "app/strategies/verticals/credit_vertical_strategy.h"
#include "app/strategies/verticals/debit_vertical_strategy.h"

#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace
{

// One row per id. type is compared with typeid of the built object, so it must name the most
// derived class.
struct Expected {
    const char *id;
    const std::type_info &type;
    const char *side;
    bool isShort, isCovered, isBullish, isBearish, isNeutral;
    const char *name; // nullptr: none
    int minDte;
    double maxDelta;
    const char *readableName;
};

// The rows are initialized positionally, so their values must follow the field order of Expected.
// The table has twenty ids: the sixteen that getAllStrategies lists plus the two covered and the
// two stock kinds. SHORT_STRADDLE is the one short kind here with 40 days and a maximum delta of
// 100.
const Expected catalogue[] = {
    { "SHORT_PUT",
        typeid(ShortOptionStrategy),
        "put",
        true,
        false,
        false,
        false,
        false,
        "Short Put",
        30,
        0.5,
        "Short Naked Put" },
    { "SHORT_CALL",
        typeid(ShortOptionStrategy),
        "call",
        true,
        false,
        false,
        false,
        false,
        "Short Call",
        30,
        0.5,
        "Short Naked Call" },
    { "LONG_CALL",
        typeid(LongNakedOptionStrategy),
        "call",
        false,
        false,
        true,
        false,
        false,
        "Long Call",
        40,
        100,
        "Long Call" },
    { "LONG_PUT",
        typeid(LongNakedOptionStrategy),
        "put",
        false,
        false,
        false,
        true,
        false,
        "Long Put",
        40,
        100,
        "Long Put" },
    { "COVERED_PUT",
        typeid(ShortOptionStrategy),
        "put",
        true,
        true,
        false,
        false,
        false,
        "Covered Put",
        30,
        0.5,
        "Covered Put" },
    { "COVERED_CALL",
        typeid(ShortOptionStrategy),
        "call",
        true,
        true,
        false,
        false,
        false,
        "Covered Call",
        30,
        0.5,
        "Covered Call" },
    { "CREDIT_PUT_SPREAD",
        typeid(CreditVerticalStrategy),
        "put",
        true,
        false,
        true,
        false,
        true,
        "Credit Put Spread",
        30,
        0.5,
        "Credit Vertical Put" },
    { "CREDIT_CALL_SPREAD",
        typeid(CreditVerticalStrategy),
        "call",
        true,
        false,
        false,
        true,
        true,
        "Credit Call Spread",
        30,
        0.5,
        "Credit Vertical Call" },
    { "DEBIT_PUT_SPREAD",
        typeid(DebitVerticalStrategy),
        "put",
        false,
        false,
        false,
        true,
        false,
        "Debit Put Spread",
        40,
        100,
        "Debit Vertical Put" },
    { "DEBIT_CALL_SPREAD",
        typeid(DebitVerticalStrategy),
        "call",
        false,
        false,
        true,
        false,
        false,
        "Debit Call Spread",
        40,
        100,
        "Debit Vertical Call" },
    { "SHORT_IRON_CONDOR",
        typeid(IronCondorStrategy),
        "put",
        true,
        false,
        false,
        false,
        true,
        nullptr,
        30,
        0.5,
        "Short Iron Condor" },
    { "LONG_IRON_CONDOR",
        typeid(IronCondorStrategy),
        "put",
        false,
        false,
        false,
        false,
        true,
        nullptr,
        40,
        100,
        "Long Iron Condor" },
    { "SHORT_BUTTERFLY",
        typeid(IronButterflyStrategy),
        "put",
        true,
        false,
        false,
        false,
        true,
        nullptr,
        30,
        0.5,
        "Short Iron Butterfly" },
    { "LONG_BUTTERFLY",
        typeid(IronButterflyStrategy),
        "put",
        false,
        false,
        false,
        false,
        true,
        nullptr,
        40,
        100,
        "Long Iron Butterfly" },
    { "LONG_STRANGLE",
        typeid(StrangleStrategy),
        "put",
        false,
        false,
        false,
        false,
        true,
        nullptr,
        40,
        100,
        "Long Strangle" },
    { "SHORT_STRANGLE",
        typeid(StrangleStrategy),
        "put",
        true,
        false,
        false,
        false,
        true,
        nullptr,
        30,
        0.5,
        "Short Strangle" },
    { "LONG_STRADDLE",
        typeid(StraddleStrategy),
        "put",
        false,
        false,
        false,
        false,
        true,
        nullptr,
        40,
        100,
        "Long Straddle" },
    { "SHORT_STRADDLE",
        typeid(StraddleStrategy),
        "put",
        true,
        false,
        false,
        false,
        true,
        nullptr,
        40,
        100,
        "Short Straddle" },
    { "STOCK_TRADE_LONG",
        typeid(StrockTradeStrategy),
        "call",
        false,
        false,
        false,
        false,
        false,
        nullptr,
        30,
        0.5,
        "Long Stock" },
    { "STOCK_TRADE_SHORT",
        typeid(StrockTradeStrategy),
        "call",
        true,
        false,
        false,
        false,
        false,
        nullptr,
        30,
        0.5,
        "Short Stock" },
};

// named is false for getAllStrategies instances, which must carry no name even for kinds where
// withId sets one; a row with a null name requires an empty name in either case.
void expectEntry(const Strategy &strategy, const Expected &expected, bool named)
{
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(typeid(strategy), expected.type);
    EXPECT_EQ(strategy.id(), QString::fromLatin1(expected.id));
    EXPECT_EQ(strategy.sideToCheck(), QString::fromLatin1(expected.side));
    EXPECT_EQ(strategy.isShort(), expected.isShort);
    EXPECT_EQ(strategy.isCovered(), expected.isCovered);
    if (named && expected.name)
        EXPECT_EQ(strategy.name(), QString::fromLatin1(expected.name));
    else
        EXPECT_FALSE(strategy.name().has_value());
    EXPECT_EQ(strategy.minDte(), expected.minDte);
    // The comparison is exact; the table's values 0.5 and 100 are exact in binary, so no tolerance
    // is needed.
    EXPECT_EQ(strategy.maxDelta(), expected.maxDelta);
    EXPECT_EQ(strategy.getReadableName(), QString::fromUtf8(expected.readableName));
    // Catalogue instances carry the placeholder chain: no priced company.
    EXPECT_FALSE(strategy.optionChain().company.currentMid.has_value());
}

} // namespace

TEST(StrategyCatalogue, WithIdBuildsEveryKnownKind)
{
    // Every row goes through withId, and its three market-view flags must match the table as they
    // stand.
    for (const Expected &expected : catalogue) {
        const auto strategy = StrategyCatalogue::withId(QString::fromLatin1(expected.id));
        expectEntry(*strategy, expected, true);
        EXPECT_EQ(strategy->isBullish(), expected.isBullish) << expected.id;
        EXPECT_EQ(strategy->isBearish(), expected.isBearish) << expected.id;
        EXPECT_EQ(strategy->isNeutral(), expected.isNeutral) << expected.id;
    }
}

TEST(StrategyCatalogue, UnknownIdsGiveThePlainStrategy)
{
    // Ids must match exactly and by case: the empty id, a name that only resembles known ids, and
    // the lowercase form of SHORT_PUT all fall back.
    for (const char *id : { "", "CREDIT_VERTICAL", "short_put" }) {
        const auto strategy = StrategyCatalogue::withId(QString::fromLatin1(id));
        EXPECT_EQ(typeid(*strategy), typeid(Strategy)) << id;
        EXPECT_FALSE(strategy->id().has_value());
        EXPECT_EQ(strategy->getReadableName(), "Strategy");
        // With no id, nothing stands between the path's prefix and its extension.
        EXPECT_EQ(strategy->graphImage(), "assets/strategies/.png");
        // The plain strategy still produces rows: for the fixture's default trade, its first row
        // is a green debit of $100.00.
        EXPECT_EQ(strategy->tradeStats(StrategyFixtures::trade())[0], DisplayRow("Debit", "$100.00", RowColor::Green));
    }
}

TEST(StrategyCatalogue, AllStrategiesListsTheSixteenSearchableKindsAnew)
{
    const char *order[] = { "LONG_CALL",
        "LONG_PUT",
        "SHORT_PUT",
        "SHORT_CALL",
        "CREDIT_PUT_SPREAD",
        "CREDIT_CALL_SPREAD",
        "DEBIT_PUT_SPREAD",
        "DEBIT_CALL_SPREAD",
        "SHORT_IRON_CONDOR",
        "LONG_IRON_CONDOR",
        "SHORT_BUTTERFLY",
        "LONG_BUTTERFLY",
        "LONG_STRANGLE",
        "SHORT_STRANGLE",
        "LONG_STRADDLE",
        "SHORT_STRADDLE" };
    const auto strategies = StrategyCatalogue::getAllStrategies();
    ASSERT_EQ(strategies.size(), 16u);
    for (size_t i = 0; i < strategies.size(); ++i) {
        // Every id in order has a row in catalogue, so the found iterator is dereferenced without
        // an end check.
        const Expected &expected = *std::find_if(std::begin(catalogue), std::end(catalogue), [&](const Expected &e) {
            return std::string_view(e.id) == order[i];
        });
        expectEntry(*strategies[i], expected, false);
        // For example, SHORT_PUT comes from withId with all three flags false but must read here
        // as bullish and neutral, and SHORT_CALL as bearish and neutral.
        const bool shortSingle = expected.type == typeid(ShortOptionStrategy);
        // The short single options also read as neutral there, with the side's market view.
        EXPECT_EQ(
            strategies[i]->isBullish(), shortSingle ? expected.side == std::string_view("put") : expected.isBullish);
        EXPECT_EQ(
            strategies[i]->isBearish(), shortSingle ? expected.side == std::string_view("call") : expected.isBearish);
        EXPECT_EQ(strategies[i]->isNeutral(), shortSingle || expected.isNeutral);
    }
    // A second call builds new instances rather than returning the ones it built before.
    EXPECT_NE(StrategyCatalogue::getAllStrategies()[0].get(), strategies[0].get());
}

// The search builds its instances with its own bounds; each class still fixes what it fixes.
TEST(StrategyCatalogue, CreateBuildsTheKindsClassWithTheGivenSettings)
{
    // The settings ask for 40 to 100 days and neutral; the long call takes both day bounds but
    // still reports itself as not neutral, and its side is call.
    StrategySettings settings;
    settings.id = QStringLiteral("LONG_CALL");
    settings.minDte = 40;
    settings.maxDte = 100;
    settings.isNeutral = true;
    const auto longCall = StrategyCatalogue::create(QStringLiteral("LONG_CALL"), settings);
    EXPECT_EQ(typeid(*longCall), typeid(LongNakedOptionStrategy));
    EXPECT_EQ(longCall->minDte(), 40);
    EXPECT_EQ(longCall->maxDte(), 100);
    EXPECT_FALSE(longCall->isNeutral());
    EXPECT_EQ(longCall->sideToCheck(), "call");

    // The same settings still carry 40 and 100 days, yet the credit vertical reports 30 and 55, so
    // its class sets these bounds itself; the put side is accepted.
    settings.id = QStringLiteral("CREDIT_PUT_SPREAD");
    settings.sideToCheck = QStringLiteral("put");
    const auto credit = StrategyCatalogue::create(QStringLiteral("CREDIT_PUT_SPREAD"), settings);
    EXPECT_EQ(typeid(*credit), typeid(CreditVerticalStrategy));
    EXPECT_EQ(credit->minDte(), 30);
    EXPECT_EQ(credit->maxDte(), 55);
    EXPECT_EQ(credit->sideToCheck(), "put");

    // A name in the settings does not give the condor a name, and an unknown id yields the plain
    // Strategy here too.
    settings.name = QStringLiteral("Named");
    const auto condor = StrategyCatalogue::create(QStringLiteral("SHORT_IRON_CONDOR"), settings);
    EXPECT_FALSE(condor->name().has_value());
    EXPECT_EQ(typeid(*StrategyCatalogue::create(QStringLiteral("ANYTHING"), settings)), typeid(Strategy));
}

TEST(StrategyCatalogue, StockTradeRows)
{
    // A trade with no legs and an entry price of 187.5 gives one row: the long kind shows it as a
    // green "Long at", the short kind as a red "Short at".
    Trade bought = StrategyFixtures::trade({}, 187.5);
    EXPECT_EQ(StrategyCatalogue::withId("STOCK_TRADE_LONG")->tradeStats(bought),
        std::vector<DisplayRow>({ { "Long at", "$187.50", RowColor::Green } }));
    EXPECT_EQ(StrategyCatalogue::withId("STOCK_TRADE_SHORT")->tradeStats(bought),
        std::vector<DisplayRow>({ { "Short at", "$187.50", RowColor::Red } }));
}
