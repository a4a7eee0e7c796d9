/*
 * Exercises TradeStrikesModel and the TradeStrikes helpers that render option legs as strike
 * lines, short codes and a grid grouped by expiration. The model is driven through show(), and
 * QAbstractItemModelTester watches it and fails fatally on any breach of the model contract. Tests
 * cover which layout wins, how strikes are written, legs without strikes, trades without legs, and
 * how the grid groups and fills its rows.
 */
#include "app/features/trading/widgets/trade_strikes_model.h"

#include "support/strategy_fixtures.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <limits>

using StrategyFixtures::leg;

namespace
{
// 2026-03-20 and 2026-04-17, both in the afternoon.
constexpr int64_t march20 = 1774018800;
constexpr int64_t april17 = 1776438000;

// Starts from the fixture leg with a strike of 0, then overwrites strike, quantity and premium, so
// a strike can be left empty; a nullopt expiration drops the leg from the grid.
TradeLegV2 legOf(LegAction action,
    const char *type,
    std::optional<double> strike,
    int64_t quantity = 1,
    std::optional<int64_t> expiration = march20,
    std::optional<double> premium = std::nullopt)
{
    TradeLegV2 result = leg(action, type, 0, expiration);
    result.strike = strike;
    result.quantity = quantity;
    result.premium = premium;
    return result;
}

QStringList tradeStrikesTexts(const TradeStrikesModel &model)
{
    QStringList result;
    for (const TradeStrikesRow &row : model.rows())
        result << row.text;
    return result;
}

struct Layout {
    bool minimal = false;
    bool maximal = false;
    bool minimalInRow = false;
};

class TradeStrikesTest : public testing::Test
{
protected:
    TradeStrikesModel model;
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };

    // All three flags are set on every call, so a Layout left at its defaults clears flags from an
    // earlier show(); the trade goes in as a QVariant.
    void show(QList<TradeLegV2> legs, Layout layout)
    {
        model.setMinimal(layout.minimal);
        model.setMaximal(layout.maximal);
        model.setMinimalInRow(layout.minimalInRow);
        model.setTrade(QVariant::fromValue(StrategyFixtures::trade(std::move(legs))));
    }
};
} // namespace

TEST_F(TradeStrikesTest, LinesAndCodesFollowLegOrderWithCallsMarked)
{
    const QList<TradeLegV2> legs { legOf(LegAction::SELL, "PUT", 150), legOf(LegAction::BUY, "CALL", 152.5, 2) };

    show(legs, {});
    EXPECT_EQ(model.layout(), "default");
    EXPECT_EQ(tradeStrikesTexts(model), QStringList({ "Sell 1 x $150.00 Put", "Buy 2 x $152.50 Call" }));
    EXPECT_FALSE(model.rows()[0].isCall);
    EXPECT_TRUE(model.rows()[1].isCall);

    // Either minimal flag wins over maximal; a strike between whole numbers keeps its decimals.
    for (const Layout layout : { Layout { true, true, false }, Layout { false, true, true } }) {
        show(legs, layout);
        EXPECT_EQ(model.layout(), "minimal");
        EXPECT_EQ(tradeStrikesTexts(model), QStringList({ "-1x $150P", "+2x $152.5C" }));
        EXPECT_EQ(model.emptyText(), "");
    }
}

// Strike codes drop trailing zeros, absorb floating-point noise around a value, write NaN as text,
// and switch to exponent form from 1e21 while 1e20 is still written out in full.
TEST(TradeStrikeCodes, NameOnlyStrikesThatAreListed)
{
    struct Case {
        double strike;
        const char *code;
    };
    const Case cases[] = {
        { 150, "150" },
        { 152.5, "152.5" },
        { 147.5, "147.5" },
        { 0.5, "0.5" },
        { 2.25, "2.25" },
        { 135.5, "135.5" }, // never "136" beside a listed 136
        { 152.5 - 5.0 + 1e-12, "147.5" }, // arithmetic noise is no decimal
        { 150.00000000000003, "150" },
        { 0, "0" },
        { std::numeric_limits<double>::quiet_NaN(), "NaN" },
        { 1e21, "1e+21" },
        { 2.5e22, "2.5e+22" },
        { 1e20, "100000000000000000000" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TradeStrikes::strikeCode(c.strike), QString::fromLatin1(c.code)) << c.strike;
    // legCode puts the signed quantity first, minus for a sell and plus for a buy, then the strike
    // code and P or C.
    EXPECT_EQ(TradeStrikes::legCode(legOf(LegAction::SELL, "PUT", 152.5)), "-1x $152.5P");
    EXPECT_EQ(TradeStrikes::legCode(legOf(LegAction::BUY, "PUT", 147.5)), "+1x $147.5P");
}

TEST_F(TradeStrikesTest, LegsWithoutStrikesAndTradesWithoutLegs)
{
    const QList<TradeLegV2> noStrikes { legOf(LegAction::BUY, "CALL", std::nullopt) };
    show(noStrikes, { true });
    EXPECT_TRUE(model.rows().isEmpty());
    EXPECT_EQ(model.emptyText(), "No strikes");
    // The same legs in the default layout show no empty text, so "No strikes" comes from the
    // minimal layout here.
    show(noStrikes, {});
    EXPECT_EQ(model.layout(), "default");
    EXPECT_TRUE(model.rows().isEmpty());
    EXPECT_EQ(model.emptyText(), "");

    // A trade with no legs gives layout "none" and no rows whatever flags are set.
    for (const Layout layout : { Layout {}, Layout { true }, Layout { false, true }, Layout { false, false, true } }) {
        show({}, layout);
        EXPECT_EQ(model.layout(), "none");
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.emptyText(), "");
    }
    // Anything but a Trade counts as a trade without legs.
    model.setTrade(QVariant(QStringLiteral("AAPL")));
    EXPECT_EQ(model.layout(), "none");
}

TEST_F(TradeStrikesTest, StrikesThatAreNotPlainNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A leg type other than CALL is shown as a put, and NaN and 1e+21 pass unchanged into both the
    // long line and the short code.
    show({ legOf(LegAction::BUY, "CALL", nan), legOf(LegAction::SELL, "other", 1e21) }, {});
    EXPECT_EQ(tradeStrikesTexts(model), QStringList({ "Buy 1 x $NaN Call", "Sell 1 x $1e+21 Put" }));
    show({ legOf(LegAction::BUY, "CALL", nan), legOf(LegAction::SELL, "other", 1e21) }, { true });
    EXPECT_EQ(tradeStrikesTexts(model), QStringList({ "+1x $NaNC", "-1x $1e+21P" }));
}

TEST_F(TradeStrikesTest, GridGroupsByExpirationDayInLegOrder)
{
    const QList<TradeLegV2> legs {
        legOf(LegAction::SELL, "PUT", 140, 1, april17, 1.1),
        legOf(LegAction::BUY, "CALL", 160, 2, march20, 2.5),
        legOf(LegAction::SELL, "PUT", 150, 1, march20, 3.25),
        legOf(LegAction::BUY, "CALL", 150, 1, std::nullopt), // no expiration: left out
    };
    // Groups keep the order in which each expiration first appears among the legs, so April comes
    // before March here; the leg with no expiration is dropped.
    const auto groups = TradeStrikes::expirationGroups(legs);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].heading, "Expiration: 2026-04-17");
    EXPECT_EQ(groups[1].heading, "Expiration: 2026-03-20");

    // Strikes ascend; an empty side shows "-".
    const QList<TradeStrikes::StrikeRow> march = groups[1].rows;
    ASSERT_EQ(march.size(), 2);
    EXPECT_EQ(march[0].strike, "$150.00");
    EXPECT_EQ(march[0].call, TradeStrikes::LegCell {});
    EXPECT_EQ(march[0].put, (TradeStrikes::LegCell { "-1", "$3.25", "sellPut" }));
    EXPECT_EQ(march[1].strike, "$160.00");
    EXPECT_EQ(march[1].call, (TradeStrikes::LegCell { "+2", "$2.50", "buyCall" }));

    // The maximal layout gives one model row per expiration group, with its strike rows exposed as
    // maps keyed by names such as putPremium.
    show(legs, { false, true });
    EXPECT_EQ(model.layout(), "maximal");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rows()[1].heading, "Expiration: 2026-03-20");
    EXPECT_EQ(model.rows()[1].strikeRows[0].toMap().value("putPremium"), "$3.25");
}

TEST_F(TradeStrikesTest, GridRowsShareStrikesAndShowTheFirstLegOfASide)
{
    // Three legs share strike 150 and one expiration, so they fold into one row; the stock leg
    // lands on neither side.
    const auto rows = TradeStrikes::expirationGroups({
        legOf(LegAction::BUY, "CALL", 150, 3),
        legOf(LegAction::SELL, "CALL", 150, 1),
        legOf(LegAction::BUY, "PUT", 150, 0, march20, 1.0),
        legOf(LegAction::SELL, "STOCK", 120), // neither side
    })[0]
                          .rows;
    ASSERT_EQ(rows.size(), 1);
    // The sell call at the same strike is not shown: the call cell keeps the first call leg, the
    // buy of 3, and its premium is empty because none was set.
    EXPECT_EQ(rows[0].call, (TradeStrikes::LegCell { "+3", "", "buyCall" }));
    // Quantity 0 shows "-" without premium, in its column's colour.
    EXPECT_EQ(rows[0].put, (TradeStrikes::LegCell { "-", "", "buyPut" }));
}
