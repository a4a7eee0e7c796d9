/*
 * Checks the TradesSections helpers that turn a CompanyTradesState into display-ready sections:
 * monthly insider and congressional bar charts, the buying and selling summary, trade rows, holder
 * tables and the number texts they share. Each test that depends on dates first builds a
 * TradesClock, so every month boundary and date is read in New York local time, with the current
 * moment pinned to noon on July 15, 2024. Trades come from the insider and day helpers and are
 * passed to the section functions either directly or inside a state. The resulting strings,
 * colours, chart maps and statuses are compared with literal expectations.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_sections.h"

#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace
{
// Pins the local time zone and the current moment for the life of a test; the zone is declared
// first so it is already in force when DateTime::local computes the pinned moment, and members are
// destroyed in reverse order.
struct TradesClock {
    ScopedTimeZone zone { "America/New_York" };
    PinnedClock clock { DateTime::local(2024, 7, 15, 12) };
};

// Builds an insider trade with a fixed insider name; shares defaults to 0 because only the row
// test reads the share count.
InsiderTrading insider(TransactionCode code, std::optional<double> value, DateTime reported, int64_t shares = 0)
{
    InsiderTrading trade;
    trade.insiderName = QStringLiteral("Jane Roe");
    trade.transactionCode = code;
    trade.value = value;
    trade.reportedDate = reported;
    trade.shares = shares;
    return trade;
}

// Noon local time keeps a date on the same calendar day even when it is shifted by a UTC offset of
// a few hours, so month and day grouping cannot slip.
DateTime day(int year, int month, int d)
{
    return DateTime::local(year, month, d, 12);
}
} // namespace

TEST(TradesSections, MonthlyInsiderBarsNetBuyingAgainstSelling)
{
    TradesClock at;
    using C = TransactionCode;
    // Trades are listed out of month order, and the buckets come back ascending. Worked nets:
    // January 100 bought minus 300 sold = -200; March 300 - 100 = 200; May has only a purchase
    // without a value, so 0; June 50 - 50 - 10 = -10 once the early July UTC sale is counted in
    // June. The February grant yields no month, and no July bucket appears.
    const QList<InsiderTrading> trades = {
        insider(C::purchase, 300, day(2024, 3, 4)),
        insider(C::sale, 100, day(2024, 3, 20)),
        insider(C::purchase, 100, day(2024, 1, 9)),
        insider(C::sale, -300, day(2024, 1, 10)), // signed negative: still 300 sold
        insider(C::grant, 5'000, day(2024, 2, 1)), // no month of its own
        insider(C::purchase, std::nullopt, day(2024, 5, 2)),
        insider(C::sale, 50, day(2024, 6, 2)),
        insider(C::purchase, 50, day(2024, 6, 3)),
        // 01:00 UTC on July 1 is June 30 in New York.
        insider(C::sale, 10, *DateTime::tryParse("2024-07-01T01:00:00Z")),
    };
    // A net of zero is labelled Sell, as May shows; only a positive net reads Buy.
    const std::vector<MonthlyEntry> expected = {
        { QStringLiteral("2024-01"), -200, QStringLiteral("Sell") },
        { QStringLiteral("2024-03"), 200, QStringLiteral("Buy") },
        { QStringLiteral("2024-05"), 0, QStringLiteral("Sell") },
        { QStringLiteral("2024-06"), -10, QStringLiteral("Sell") },
    };
    EXPECT_EQ(TradesSections::insiderMonths(trades), expected);

    CompanyTradesState state;
    state.insiderTrading = trades;
    // The activity section is built from the same months, so its chart data holds one map per
    // month with name and value keys.
    const TradesActivitySection section = TradesSections::insiderActivity(state);
    ASSERT_EQ(section.chartData.size(), 4);
    EXPECT_EQ(section.chartData[1].toMap().value(QStringLiteral("name")), QStringLiteral("2024-03"));
    EXPECT_EQ(section.chartData[1].toMap().value(QStringLiteral("value")).toDouble(), 200);
    // January, which is net selling, and March, which is net buying, get different fixed colours,
    // so a bar's colour follows the sign of its month's net.
    EXPECT_EQ(section.barColors[0].value<QColor>(), QColor::fromRgba(0xFFD50000));
    EXPECT_EQ(section.barColors[1].value<QColor>(), QColor::fromRgba(0xFF00C853));
    // Four months are already enough to set hasMore.
    EXPECT_TRUE(section.hasMore);

    // A lone grant produces no bars, yet the section still reports Content rather than Empty
    // because insider data exists; with no bars, hasMore stays false.
    state.insiderTrading = { insider(C::grant, std::nullopt, day(2024, 7, 1)) };
    EXPECT_TRUE(TradesSections::insiderMonths(state.insiderTrading).empty());
    EXPECT_EQ(TradesSections::insiderActivity(state).status, int(ScreenStatus::Content));
    EXPECT_FALSE(TradesSections::insiderActivity(state).hasMore);
}

TEST(TradesSections, SummaryVerdictAndTotals)
{
    TradesClock at;
    using C = TransactionCode;
    CompanyTradesState state;
    // Equal purchase and sale values cancel: the sums are rounded to cents and grouped in
    // thousands, and a zero net is Neutral in grey.
    state.insiderTrading
        = { insider(C::purchase, 1'234'567.891, day(2024, 7, 1)), insider(C::sale, 1'234'567.891, day(2024, 7, 2)) };
    TradesSummarySection summary = TradesSections::summary(state);
    EXPECT_EQ(summary.verdict, QStringLiteral("Neutral"));
    EXPECT_EQ(summary.verdictColor, ChartColors::grey);
    EXPECT_EQ(summary.buying, QStringLiteral("$1,234,567.89"));
    EXPECT_EQ(summary.selling, QStringLiteral("$1,234,567.89"));
    EXPECT_EQ(summary.net, QStringLiteral("$0.00"));
    EXPECT_EQ(summary.netColor, ChartColors::grey);

    // A sale on its own gives a negative net, and the minus sign goes before the dollar sign.
    state.insiderTrading = { insider(C::sale, 1500, day(2024, 7, 2)) };
    summary = TradesSections::summary(state);
    EXPECT_EQ(summary.verdict, QStringLiteral("Bearish"));
    EXPECT_EQ(summary.verdictColor, ChartColors::red);
    EXPECT_EQ(summary.net, QStringLiteral("-$1,500.00"));
    EXPECT_EQ(summary.netColor, ChartColors::red);

    // With no trades the verdict is No Data whatever the error says, and the activity message is
    // the fixed text, not the error text.
    state.insiderTrading = {};
    state.insiderTradingError = QStringLiteral("ApiException: [NOT_FOUND] gone (HTTP 404)");
    summary = TradesSections::summary(state);
    EXPECT_EQ(summary.verdict, QStringLiteral("No Data"));
    EXPECT_EQ(summary.verdictColor, ChartColors::grey);
    EXPECT_EQ(TradesSections::insiderActivity(state).message, QStringLiteral("No insider trading data available"));

    // Loading wins over the stored error: the status becomes Loading while the error is still set.
    state.isLoadingInsiderTrading = true;
    EXPECT_EQ(TradesSections::summary(state).status, int(ScreenStatus::Loading));
}

TEST(TradesSections, NumberTexts)
{
    using namespace TradesSections;
    // percentText keeps at most two decimals, drops trailing zeros, groups thousands, and rounds
    // values below half a hundredth to 0%.
    const std::pair<double, const char *> percents[] = {
        { 65.4, "65.4%" },
        { 5.123, "5.12%" },
        { 7, "7%" },
        { 1234.5, "1,234.5%" },
        { -0.5, "-0.5%" },
        { 0.004, "0%" },
    };
    for (const auto &[value, text] : percents)
        EXPECT_EQ(percentText(value), QLatin1String(text)) << value;
    // changeText puts a plus only before positive values; changeColor is green only above zero, so
    // a zero change is red.
    EXPECT_EQ(changeText(1.25), QStringLiteral("+1.25% QoQ"));
    EXPECT_EQ(changeColor(1.25), ChartColors::green);
    EXPECT_EQ(changeText(-0.5), QStringLiteral("-0.5% QoQ"));
    EXPECT_EQ(changeColor(-0.5), ChartColors::red);
    EXPECT_EQ(changeText(0), QStringLiteral("0% QoQ"));
    EXPECT_EQ(changeColor(0), ChartColors::red);
    // A value that rounds to zero cents prints without a minus sign; a negative amount puts its
    // sign before the dollar sign.
    EXPECT_EQ(dollars(-0.001), QStringLiteral("$0.00"));
    EXPECT_EQ(dollars(-1234.5), QStringLiteral("-$1,234.50"));
}

TEST(TradesSections, InsiderRowsNameTheirCode)
{
    TradesClock at;
    using C = TransactionCode;
    struct Case {
        TransactionCode code;
        const char *action;
        QColor color;
    };
    // Only purchases and sales get a signal colour, and every other code here is grey; the action
    // text is the code's name in capitals.
    const Case cases[] = {
        { C::purchase, "BUY", ChartColors::green },
        { C::sale, "SELL", ChartColors::red },
        { C::grant, "GRANT", ChartColors::grey },
        { C::exercise, "EXERCISE", ChartColors::grey },
        { C::conversion, "CONVERSION", ChartColors::grey },
        { C::other, "OTHER", ChartColors::grey },
    };
    for (const Case &c : cases) {
        // Each row uses -1,234,567 shares: the amount shows the magnitude in millions with one
        // decimal and drops the sign, the date has a zero-padded day, and insider rows carry no
        // detail.
        const TradeRow row = TradesSections::insiderRow(insider(c.code, 1, day(2024, 3, 5), -1'234'567), 0);
        EXPECT_EQ(row.action, QLatin1String(c.action));
        EXPECT_EQ(row.actionColor, c.color) << c.action;
        EXPECT_EQ(row.amount, QStringLiteral("1.2M"));
        EXPECT_EQ(row.date, QStringLiteral("Mar 05, 2024"));
        EXPECT_EQ(row.detail, QString());
    }
}

TEST(TradesSections, CongressionalRows)
{
    TradesClock at;
    // Builds a congressional trade disclosed on July 1, 2024; every row date below comes from this
    // disclosure date.
    const auto trade = [](std::optional<double> amount,
                           std::optional<QString> range,
                           CongressionalChamber chamber,
                           std::optional<PoliticalParty> party,
                           CongressionalTransactionType type) {
        CongressionalTrading t;
        t.firstName = QStringLiteral("Pat");
        t.lastName = QStringLiteral("Doe");
        t.amount = amount;
        t.amountRange = range;
        t.chamber = chamber;
        t.party = party;
        t.transactionType = type;
        t.disclosureDate = day(2024, 7, 1);
        return t;
    };
    using Chamber = CongressionalChamber;
    using Party = PoliticalParty;
    using Type = CongressionalTransactionType;
    struct Case {
        CongressionalTrading trade;
        const char *detail, *action, *amount;
        QColor color;
    };
    const QString range = QStringLiteral("$1,001 - $15,000");
    // An exact amount is shown as dollars even when a range exists, a range is shown as given when
    // there is no amount, and Unknown appears when neither exists. A missing party reads Unknown
    // in the detail, and an exchange is coloured like a sale.
    const Case cases[] = {
        { trade(15000, range, Chamber::senate, Party::republican, Type::buy),
            "Senate - Republican",
            "BUY",
            "$15,000.00",
            ChartColors::green },
        { trade(std::nullopt, range, Chamber::house, std::nullopt, Type::sell),
            "House - Unknown",
            "SELL",
            "$1,001 - $15,000",
            ChartColors::red },
        { trade(std::nullopt, std::nullopt, Chamber::house, Party::democrat, Type::exchange),
            "House - Democrat",
            "EXCHANGE",
            "Unknown",
            ChartColors::red },
    };
    for (const Case &c : cases) {
        const TradeRow row = TradesSections::congressionalRow(c.trade, 0);
        EXPECT_EQ(row.name, QStringLiteral("Pat Doe"));
        EXPECT_EQ(row.detail, QLatin1String(c.detail));
        EXPECT_EQ(row.action, QLatin1String(c.action));
        EXPECT_EQ(row.actionColor, c.color) << c.action;
        EXPECT_EQ(row.amount, QLatin1String(c.amount));
        EXPECT_EQ(row.date, QStringLiteral("Jul 01, 2024"));
    }

    // Monthly bars over the recent trades only, summed by disclosure month.
    CompanyTradesState state;
    // old was transacted on January 2, more than 90 days before the pinned July 15, so it drops
    // out of the recent trades. first (June 20, disclosed July 1, 15,000) and second (May 30,
    // disclosed June 10, 8,000) stay, giving bars 2024-06 = 8,000 and 2024-07 = 15,000 in
    // ascending order.
    CongressionalTrading old = cases[0].trade;
    old.transactionDate = day(2024, 1, 2);
    old.disclosureDate = day(2024, 2, 2);
    CongressionalTrading first = cases[0].trade;
    first.transactionDate = day(2024, 6, 20);
    CongressionalTrading second = cases[1].trade;
    second.transactionDate = day(2024, 5, 30);
    second.disclosureDate = day(2024, 6, 10);
    second.amount = 8000;
    state.congressionalTrading = { first, second, old };
    const TradesActivitySection section = TradesSections::congressionalActivity(state);
    ASSERT_EQ(section.chartData.size(), 2);
    EXPECT_EQ(section.chartData[0].toMap().value(QStringLiteral("name")), QStringLiteral("2024-06"));
    EXPECT_EQ(section.chartData[0].toMap().value(QStringLiteral("value")).toDouble(), 8000);
    EXPECT_EQ(section.chartData[1].toMap().value(QStringLiteral("value")).toDouble(), 15000);
    // There is one colour per bar, and the first bar's colour is a fixed value.
    EXPECT_EQ(section.barColors.size(), 2);
    EXPECT_EQ(section.barColors[0].value<QColor>(), QColor::fromRgba(0xFF7C4DFF));

    // Unlike the insider section, a congressional list with no recent trades reports Empty and
    // gives its own message.
    state.congressionalTrading = { old };
    const TradesActivitySection none = TradesSections::congressionalActivity(state);
    EXPECT_EQ(none.status, int(ScreenStatus::Empty));
    EXPECT_EQ(none.message, QStringLiteral("No recent congressional trading activity"));
}

TEST(TradesSections, HolderTables)
{
    TradesClock at;
    CompanyTradesState state;
    // Six shareholders with share counts from 1,234,567 down to 1,234,562, each at 7.456 percent.
    for (int i = 0; i < 6; ++i) {
        MajorShareholder holder;
        holder.shareholderName = QStringLiteral("Holder %1").arg(i);
        holder.shares = 1'234'567 - i;
        holder.percentOfShares = 7.456;
        state.majorShareholders.append(holder);
    }
    // big carries a share count beyond the 64-bit range as a BigInt and has no percentage; small
    // copies its June 30 report date, so both fall in one quarter.
    InstitutionalHoldingV2 big;
    big.institutionName = QStringLiteral("Big Fund");
    big.shares = BigInt("12345678901234567890");
    big.reportDate = day(2024, 6, 30);
    InstitutionalHoldingV2 small = big;
    small.institutionName = QStringLiteral("Small Fund");
    small.shares = 999;
    small.percentOfShares = 1.5;
    state.institutionalHoldings = { big, small };

    // Only five of the six shareholders become rows; shading alternates starting unshaded, and
    // percentages are rounded to two decimals.
    const QList<HolderRow> shareholders = TradesSections::shareholderRows(state);
    ASSERT_EQ(shareholders.size(), 5);
    EXPECT_EQ(shareholders[0].shares, QStringLiteral("1,234,567"));
    EXPECT_EQ(shareholders[0].percent, QStringLiteral("7.46%"));
    EXPECT_FALSE(shareholders[0].shaded);
    EXPECT_TRUE(shareholders[1].shaded);

    // Share counts of any size are grouped in thousands, and a missing percentage shows N/A.
    const QList<HolderRow> institutions = TradesSections::institutionRows(state);
    ASSERT_EQ(institutions.size(), 2);
    EXPECT_EQ(institutions[0].shares, QStringLiteral("12,345,678,901,234,567,890"));
    EXPECT_EQ(institutions[0].percent, QStringLiteral("N/A"));
    EXPECT_EQ(institutions[1].shares, QStringLiteral("999"));
    EXPECT_EQ(institutions[1].percent, QStringLiteral("1.5%"));

    // One quarter: the total without a change line; a second quarter adds it.
    TradesHoldersSection section = TradesSections::institutionalHoldings(state);
    // Ownership sums the newest quarter's percentages; big has none, so the total is 1.5%.
    EXPECT_EQ(section.ownership, QStringLiteral("1.5%"));
    EXPECT_EQ(section.change, QString());
    // earlier falls in the quarter ending March 31, so the change is 1.5 - 0.25 = +1.25, which is
    // positive and so green, while ownership still comes from the June quarter alone.
    InstitutionalHoldingV2 earlier = small;
    earlier.reportDate = day(2024, 3, 31);
    earlier.percentOfShares = 0.25;
    state.institutionalHoldings.append(earlier);
    section = TradesSections::institutionalHoldings(state);
    EXPECT_EQ(section.ownership, QStringLiteral("1.5%"));
    EXPECT_EQ(section.change, QStringLiteral("+1.25% QoQ"));
    EXPECT_EQ(section.changeColor, ChartColors::green);

    // Each section gives its own fixed message once its list is empty.
    state.institutionalHoldings.clear();
    EXPECT_EQ(TradesSections::institutionalHoldings(state).message,
        QStringLiteral("No institutional holdings data available"));
    state.majorShareholders.clear();
    EXPECT_EQ(TradesSections::majorShareholders(state).message, QStringLiteral("No major shareholders data available"));
}
