// The demo server keeps a trade's maximum profit and loss per share, as the engine makes them, so that its
// journal, its feed and its shared trades show the dollar figures that the trade's own legs imply.
#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/features/trading/blocs/trade_details_rows.h"
#include "app/features/trading/services/trade_details_service.h"
#include "app/features/trading/widgets/journal_trade_row.h"
#include "app/services/social/social_service.h"
#include "app/services/trading/trading_service.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

// A trade's figures per share of one set of its legs, from the legs alone.
struct LegFigures {
    double net = 0.0; // premiums sold less premiums bought: a credit above 0, a debit below
    double width = 0.0; // the widest distance between two strikes of one option type
    double strike = 0.0; // the strike of a single leg
};

LegFigures figuresOf(const Trade &trade)
{
    LegFigures figures;
    const double sets = trade.legs.isEmpty() ? 1.0 : double(trade.legs.front().quantity);
    std::map<QString, std::pair<double, double>> strikes; // by option type: lowest and highest
    for (const TradeLegV2 &leg : trade.legs) {
        const double sign = leg.action == LegAction::SELL ? 1.0 : -1.0;
        figures.net += sign * leg.premium.value_or(0.0) * double(leg.quantity) / sets;
        const double strike = leg.strike.value_or(0.0);
        figures.strike = strike;
        auto [range, added] = strikes.try_emplace(leg.optionType.value_or(QString()), strike, strike);
        range->second.first = std::min(range->second.first, strike);
        range->second.second = std::max(range->second.second, strike);
    }
    for (const auto &[type, range] : strikes)
        figures.width = std::max(figures.width, range.second - range.first);
    return figures;
}

// The first row of these titles, or none: a trade of a known kind shows its kind's rows, another the fixed
// "Max Profit" and "Max Loss".
std::optional<QString> valueOf(const QList<DetailRow> &rows, std::initializer_list<const char *> titles)
{
    for (const DetailRow &row : rows)
        for (const char *title : titles)
            if (row.title == QString::fromUtf8(title))
                return row.value;
    return std::nullopt;
}

struct SignedInTrader {
    SignedInTrader()
    {
        EXPECT_TRUE(
            signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
    }

    DemoFixture demo;
    ConsoleCapture console;
};

} // namespace

// Every seeded option trade's maxima follow from its legs, per share: a credit is the most it makes, a
// debit the most it loses, and the width of a spread less either is the other side (for a single sold put,
// its strike less the credit).
TEST(DemoTradeFigures, TheJournalKeepsMaximaPerShare)
{
    SignedInTrader signedIn;
    const std::vector<Trade> trades = awaitTask(TradingService().getUserTrades());
    int checked = 0;
    for (const Trade &trade : trades) {
        if (trade.type == TradeType::STOCK || (!trade.maxProfit && !trade.maxLoss))
            continue;
        ++checked;
        const LegFigures legs = figuresOf(trade);
        const bool credit = legs.net > 0;
        const double premium = std::abs(legs.net);
        const double otherSide = legs.width > 0 ? legs.width - premium : legs.strike - premium;
        const std::optional<double> premiumSide = credit ? trade.maxProfit : trade.maxLoss;
        const std::optional<double> boundedSide = credit ? trade.maxLoss : trade.maxProfit;
        ASSERT_TRUE(premiumSide) << trade.id.toStdString();
        EXPECT_NEAR(*premiumSide, premium, 1e-9) << trade.id.toStdString();
        if (boundedSide) {
            EXPECT_NEAR(*boundedSide, otherSide, 1e-9) << trade.id.toStdString();
        }
    }
    EXPECT_GE(checked, 6);
}

// The journal's iron condor, as the journal, the feed and its shared copy show it: the credit and the width
// less it, per contract.
TEST(DemoTradeFigures, TheCondorShowsItsLegsFiguresInTheJournalTheFeedAndAsASharedTrade)
{
    SignedInTrader signedIn;
    const std::vector<Trade> trades = awaitTask(TradingService().getUserTrades());
    const auto condor = std::find_if(
        trades.begin(), trades.end(), [](const Trade &trade) { return trade.id == "t-spy-iron-condor"; });
    ASSERT_NE(condor, trades.end());
    const LegFigures legs = figuresOf(*condor);
    const QString profit = dollars(legs.net * 100.0);
    const QString loss = dollars((legs.width - legs.net) * 100.0);

    std::optional<Trade> posted;
    for (const UserPost &post : awaitTask(SocialService().getFeed(0)).posts)
        if (post.trade && post.trade->id.startsWith(condor->id))
            posted = post.trade;
    ASSERT_TRUE(posted);

    const SharedTrade shared = awaitTask(TradingService().getSharedTrade(QStringLiteral("share-spy-condor")));
    const std::optional<Trade> sharedTrade = TradeDetailsService::convertSharedTradeToTrade(shared);
    ASSERT_TRUE(sharedTrade);

    const struct {
        const char *place;
        const Trade &trade;
    } places[] = { { "journal", *condor }, { "feed", *posted }, { "shared trade", *sharedTrade } };
    for (const auto &place : places) {
        const QList<DetailRow> stats
            = TradeDetailsRows::tradeStats(place.trade, TradeDetailsStrategy::of(place.trade, std::nullopt));
        EXPECT_EQ(valueOf(stats, { "💰 Potential Profit", "Max Profit" }), profit) << place.place;
        EXPECT_EQ(valueOf(stats, { "📉 Potential Loss", "Max Loss" }), loss) << place.place;
    }
}

// Each shared trade's figures are per share too: one side of the trade is its price itself.
TEST(DemoTradeFigures, SharedTradesKeepMaximaPerShare)
{
    SignedInTrader signedIn;
    for (const char *id : { "share-spy-condor", "share-aapl-csp", "share-nvda-bull-call" }) {
        const SharedTrade shared = awaitTask(TradingService().getSharedTrade(QString::fromLatin1(id)));
        const std::optional<Trade> trade = TradeDetailsService::convertSharedTradeToTrade(shared);
        ASSERT_TRUE(trade && trade->maxProfit && trade->maxLoss) << id;
        EXPECT_TRUE(*trade->maxProfit == trade->entryPrice || *trade->maxLoss == trade->entryPrice)
            << id << ": " << *trade->maxProfit << " / " << *trade->maxLoss << " at " << trade->entryPrice;
    }
}

// The journal's trades of several contracts show every money figure for the whole position (per share,
// times 100, times the contracts) on the trades log's card, the entry page and trade details, and say where
// a figure is per share; a trade of one contract reads the figures it always did.
TEST(DemoTradeFigures, PositionsCountEveryContract)
{
    SignedInTrader signedIn;
    const std::vector<Trade> trades = awaitTask(TradingService().getUserTrades());
    struct Case {
        const char *id;
        const char *contracts;
        const char *entryTitle; // trade details' entry row and the card's label
        const char *entry; // for the whole position
        const char *perShare;
        const char *profit; // "" when the trade carries no maximum profit
        const char *loss;
    };
    const Case cases[] = {
        { "t-msft-put-spread", "2", "Credit", "$290.00", "Credit $1.45 per share · 2 contracts", "$290.00", "$710.00" },
        { "t-nvda-long-call", "3", "Debit", "$1230.00", "Debit $4.10 per share · 3 contracts", "", "$1230.00" },
        { "t-spy-iron-condor", "1", "Credit", "$280.00", "Credit $2.80 per share · 1 contract", "$280.00", "$720.00" },
    };
    for (const Case &c : cases) {
        const auto trade = std::find_if(
            trades.begin(), trades.end(), [&c](const Trade &trade) { return trade.id == QLatin1String(c.id); });
        ASSERT_NE(trade, trades.end()) << c.id;

        // The trades log's card.
        const JournalTradeRow card = JournalTradeRow::of(*trade);
        EXPECT_EQ(card.priceTitle, c.entryTitle) << c.id;
        EXPECT_EQ(card.price, c.entry) << c.id;
        EXPECT_EQ(card.priceDetail, c.perShare) << c.id;

        // The entry page's "TRADE DATA".
        const QList<DetailRow> data = JournalTradeTexts::tradeData(*trade);
        EXPECT_EQ(valueOf(data, { "Contracts" }), c.contracts) << c.id;
        EXPECT_EQ(valueOf(data, { "Max Profit" }), *c.profit ? std::optional<QString>(c.profit) : std::nullopt) << c.id;
        EXPECT_EQ(valueOf(data, { "Max Loss" }), c.loss) << c.id;

        // Trade details, with the kind's rows.
        const QList<DetailRow> stats
            = TradeDetailsRows::tradeStats(*trade, TradeDetailsStrategy::of(*trade, std::nullopt));
        EXPECT_EQ(valueOf(stats, { c.entryTitle }), c.entry) << c.id;
        if (*c.profit) {
            EXPECT_EQ(valueOf(stats, { "💰 Potential Profit" }), c.profit) << c.id;
        }
        EXPECT_EQ(valueOf(stats, { "📉 Potential Loss" }), c.loss) << c.id;
    }
}
