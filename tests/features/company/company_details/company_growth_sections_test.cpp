/*
 * Checks the GrowthSections builders, which turn a CompanyGrowthState into a GrowthSection holding
 * a status, a message, chart bars, a legend, colours and rows. Each test builds a small state,
 * calls one static builder directly and reads the result back through bars and column. Those two
 * helpers flatten variant maps into strings, so a whole chart or table compares as one list.
 * Income statements are listed newest first, so every growth figure runs from the later entries
 * towards the earlier ones. The builders share no state, so each call stands alone and they can be
 * called in any order.
 */
#include "app/features/company/company_details/tabs/blocs/company_growth_sections.h"

#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <cmath>
#include <optional>

namespace
{
using GrowthSectionsFigure = std::optional<double>;
using std::nullopt;
// Subject company for cagr. Its first field labels its own chart group ("Revenue/ACME"), while the
// second names it in the legend ("Acme Corp").
const GrowthCompany acme { "ACME", "Acme Corp" };

// Sets only the four figures these builders read. Every other statement field keeps its default,
// and the omitted arguments stay nullopt, so their bars are skipped or their rows read N/A.
IncomeStatement growthSectionsStatement(GrowthSectionsFigure revenue,
    GrowthSectionsFigure netIncome = nullopt,
    GrowthSectionsFigure ebitda = nullopt,
    GrowthSectionsFigure eps = nullopt)
{
    IncomeStatement s;
    s.totalRevenue = revenue;
    s.netIncome = netIncome;
    s.ebitda = ebitda;
    s.eps = eps;
    return s;
}

// Leaves every loading flag at its default. A builder given only this state reports content or
// emptiness, never loading, as the "without statements" cases below show.
CompanyGrowthState withStatements(QList<IncomeStatement> statements)
{
    CompanyGrowthState state;
    state.incomeStatements = std::move(statements);
    return state;
}

// "<name>/<group>=<value>" per bar, values with one decimal.
QStringList bars(const QVariantList &chart)
{
    QStringList texts;
    for (const QVariant &bar : chart) {
        const QVariantMap map = bar.toMap();
        const QVariant value = map.value("value");
        QString text = map.value("name").toString();
        // Ungrouped charts, such as cagr without competitors or return on equity, print as plain
        // name=value.
        if (map.contains("group"))
            text += u'/' + map.value("group").toString();
        texts.append(
            text + u'=' + (value.isNull() ? QStringLiteral("none") : QString::number(value.toDouble(), 'f', 1)));
    }
    return texts;
}

QStringList column(const QVariantList &rows, const char *key)
{
    QStringList texts;
    // A row lacking the key yields an empty string, because a missing QVariantMap entry converts
    // to an empty QString.
    for (const QVariant &row : rows)
        texts.append(row.toMap().value(key).toString());
    return texts;
}
} // namespace

TEST(GrowthSections, GrowthRateCountsYearsByPosition)
{
    // Values are newest first and rates are percentages. The span is the distance in positions
    // between the newest and oldest values used: 121 over 100 two positions apart gives 1.21^(1/2)
    // - 1 = 10 %. With the newest absent, 121 and 100 are one position apart, giving 21 %. A ratio
    // of -1.21 taken over one year is simply -2.21, which is -221 %, but its square root has no
    // real value, so that case gives no rate.
    const struct {
        const char *name;
        std::vector<GrowthSectionsFigure> values;
        GrowthSectionsFigure rate;
    } cases[] = {
        { "three years of net income", { 121, 110, 100 }, 10 },
        // The zero year still counts as a year: 21 % over two years is 10 % a year.
        { "a zero in the middle", { 121, 0, 100 }, 10 },
        { "an absent newest value", { nullopt, 121, 100 }, 21 },
        { "one value", { 100, 0, nullopt }, nullopt },
        { "an oldest value below 0", { 100, 50, -5 }, nullopt },
        { "growing out of a loss", { 50, -100 }, nullopt },
        { "a fractional power of a negative ratio", { -121, 50, 100 }, nullopt },
        { "a negative newest over a positive oldest", { -121, 100 }, -221 },
    };
    for (const auto &c : cases) {
        const GrowthSectionsFigure rate = GrowthSections::calculateGrowthRate(c.values);
        // Presence is asserted first, so the dereferences below only run when both sides hold a
        // rate. A mismatch stops the whole test.
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.name;
        if (rate) {
            EXPECT_NEAR(*rate, *c.rate, 1e-9) << c.name;
        }
    }
}

TEST(GrowthSections, YearOverYearBarsPerYearAndMetric)
{
    // Growth compares consecutive statements. Revenue 120 over 100 is 20 %. Net income -25 over
    // -50 is (-25 - -50) / |-50| = 50 %, so a shrinking loss counts as growth. EBITDA and EPS stay
    // at 0 and 2, giving 0 %.
    const GrowthSection section = GrowthSections::yearOverYear(withStatements({ growthSectionsStatement(120, -25, 0, 2),
        growthSectionsStatement(100, -50, 0, 2),
        growthSectionsStatement(nullopt) }));
    EXPECT_EQ(section.status, int(ScreenStatus::Content));
    // The second pair has no figure at all and is skipped; a growth of 0 is a bar (no label).
    EXPECT_EQ(bars(section.chartData),
        (QStringList { "Y1/Revenue=20.0", "Y1/Net Income=50.0", "Y1/EBITDA=0.0", "Y1/EPS=0.0" }));
    EXPECT_TRUE(section.grouped);
    // The legend lists the four metrics in the same order the bars take within each year.
    EXPECT_EQ(column(section.legend, "label"), (QStringList { "Revenue", "Net Income", "EBITDA", "EPS" }));
    // Pins the first series colour to that exact RGB value.
    EXPECT_EQ(section.chartColors.front().value<QColor>(), QColor(0x54, 0x70, 0xC6));

    // A skipped pair leaves a gap in the numbering.
    const GrowthSection gap = GrowthSections::yearOverYear(withStatements({ growthSectionsStatement(110),
        growthSectionsStatement(0),
        growthSectionsStatement(100),
        growthSectionsStatement(50) }));
    EXPECT_EQ(bars(gap.chartData).filter("Revenue"), (QStringList { "Y2/Revenue=-100.0", "Y3/Revenue=100.0" }));
}

TEST(GrowthSections, HistorySectionsSpinOnlyWhileStatementsLoad)
{
    // Only the income-statement flag is raised, yet all three history sections report Loading with
    // an empty message.
    CompanyGrowthState loadingState;
    loadingState.isLoadingIncomeStatements = true;
    const CompanyGrowthState none;
    // Two statements make one year-over-year pair but are too few for cagr. In the competitor test
    // below, three statements are enough to be drawn.
    const CompanyGrowthState two = withStatements({ growthSectionsStatement(120), growthSectionsStatement(100) });
    const struct {
        const char *name;
        GrowthSection section;
        int status;
        const char *message;
    } cases[] = {
        { "yoy loading", GrowthSections::yearOverYear(loadingState), int(ScreenStatus::Loading), "" },
        { "per share loading", GrowthSections::perShare(loadingState), int(ScreenStatus::Loading), "" },
        { "cagr loading", GrowthSections::cagr(loadingState, acme), int(ScreenStatus::Loading), "" },
        { "yoy without statements",
            GrowthSections::yearOverYear(none),
            int(ScreenStatus::Empty),
            "Insufficient data to calculate growth rates" },
        { "per share without statements",
            GrowthSections::perShare(none),
            int(ScreenStatus::Empty),
            "No per-share metrics data available" },
        { "cagr without statements",
            GrowthSections::cagr(none, acme),
            int(ScreenStatus::Empty),
            "Insufficient historical data for CAGR calculation" },
        { "cagr of two statements",
            GrowthSections::cagr(two, acme),
            int(ScreenStatus::Empty),
            "Insufficient historical data for CAGR calculation" },
        { "yoy of two statements", GrowthSections::yearOverYear(two), int(ScreenStatus::Content), "" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.section.status, c.status) << c.name;
        // fromLatin1 turns an empty case text into an empty QString, so loading and content
        // sections must carry no message at all.
        EXPECT_EQ(c.section.message, QString::fromLatin1(c.message)) << c.name;
    }
}

TEST(GrowthSections, PerShareRowsReadNotAvailableWithoutKeyMetrics)
{
    // One statement is enough for per-share rows. The EPS row shows the diluted 6.08, not the
    // basic 6.1.
    IncomeStatement latest = growthSectionsStatement(100);
    latest.eps = 6.1;
    latest.epsDiluted = 6.08;
    CompanyGrowthState state = withStatements({ latest });
    const GrowthSection without = GrowthSections::perShare(state);
    // Without financialMetrics, the five rows after EPS read N/A.
    EXPECT_EQ(column(without.rows, "value"), (QStringList { "$6.08", "N/A", "N/A", "N/A", "N/A", "N/A" }));

    FinancialMetrics metrics;
    metrics.revenuePerShare = 25.456;
    metrics.tangibleBookValuePerShare = 4;
    // revenuePerShare 25.456 rounds to $25.46 and tangibleBookValuePerShare 4 pads to $4.00. The
    // metrics left unset still read N/A.
    state.financialMetrics = { metrics };
    const GrowthSection with = GrowthSections::perShare(state);
    EXPECT_EQ(column(with.rows, "value"), (QStringList { "$6.08", "$25.46", "N/A", "N/A", "N/A", "$4.00" }));
    EXPECT_EQ(column(with.rows, "title").front(), "Earnings Per Share (EPS)");
}

TEST(GrowthSections, CagrChartAndFiveYearCardFollowTheStatementCount)
{
    // Builds count statements, newest first, whose revenue grows exactly 10 % a year from 100 in
    // the oldest; for four years that is 133.1, 121, 110, 100. Net income stays at 10 and EPS at
    // 1, so their rates are 0.
    const auto years = [](int count) {
        QList<IncomeStatement> list;
        for (int i = 0; i < count; ++i)
            list.append(growthSectionsStatement(100.0 * std::pow(1.1, count - 1 - i), 10, nullopt, 1));
        return withStatements(list);
    };
    // With no competitors, the chart is one ungrouped series with no legend. Four statements are
    // too few for the five-year card, so rows stay empty.
    const GrowthSection four = GrowthSections::cagr(years(4), acme);
    EXPECT_EQ(bars(four.chartData), (QStringList { "Revenue=10.0", "EPS=0.0", "Net Income=0.0" }));
    EXPECT_FALSE(four.grouped);
    EXPECT_TRUE(four.legend.isEmpty());
    EXPECT_TRUE(four.rows.isEmpty());

    // Five statements fill the card. Rates have two decimals, a 0 % rate is grey and a positive
    // one is green.
    const GrowthSection five = GrowthSections::cagr(years(5), acme);
    EXPECT_EQ(column(five.rows, "label"), (QStringList { "Revenue", "EPS", "Net Income" }));
    EXPECT_EQ(column(five.rows, "value"), (QStringList { "10.00%", "0.00%", "0.00%" }));
    EXPECT_EQ(five.rows[1].toMap().value("color").value<QColor>(), ChartColors::grey);

    // An oldest revenue of -5 has no rate: "N/A" in grey.
    CompanyGrowthState losses = years(5);
    // Index 4 is the oldest statement, so only revenue loses its rate.
    losses.incomeStatements[4].totalRevenue = -5;
    const GrowthSection loss = GrowthSections::cagr(losses, acme);
    EXPECT_EQ(loss.rows[0].toMap().value("value"), "N/A");
    EXPECT_EQ(loss.rows[0].toMap().value("color").value<QColor>(), ChartColors::grey);
    EXPECT_EQ(five.rows[0].toMap().value("color").value<QColor>(), ChartColors::green);
}

TEST(GrowthSections, CagrLegendNamesTheDrawnCompaniesInTheirColours)
{
    // Acme's revenue is 121 over 100 across two years, giving 10 %; net income is 12 over 10,
    // giving 1.2^(1/2) - 1 = 9.5 %. Beta's 200 over 50 gives 4^(1/2) - 1 = 100 %, and DELTA's flat
    // 90 gives 0 %. Competitor statements carry revenue only, so competitors get no net income
    // bar.
    CompanyGrowthState state = withStatements(
        { growthSectionsStatement(121, 12), growthSectionsStatement(110, 11), growthSectionsStatement(100, 10) });
    Company beta("BETA", {}, {}, "BETA", "Beta Inc");
    Company gamma("GAMMA", {}, {}, "GAMMA", "Gamma Ltd");
    // Competitors supply display names. A ticker found only in competitorIncomeStatements is
    // labelled by its own key.
    state.competitors = { gamma, beta };
    state.competitorIncomeStatements = {
        // Gamma has too few statements and is not drawn; DELTA is not among the competitors.
        { "GAMMA", { growthSectionsStatement(1), growthSectionsStatement(2) } },
        { "BETA", { growthSectionsStatement(200), growthSectionsStatement(100), growthSectionsStatement(50) } },
        { "DELTA", { growthSectionsStatement(90), growthSectionsStatement(90), growthSectionsStatement(90) } },
    };
    const GrowthSection section = GrowthSections::cagr(state, acme);
    EXPECT_TRUE(section.grouped);
    EXPECT_EQ(bars(section.chartData),
        (QStringList { "Revenue/ACME=10.0", "Net Income/ACME=9.5", "Revenue/Beta Inc=100.0", "Revenue/DELTA=0.0" }));
    EXPECT_EQ(column(section.legend, "label"), (QStringList { "Acme Corp", "Beta Inc", "DELTA" }));
    // Legend entries and chart series take the group palette index for index, so each company's
    // swatch matches its bars.
    const std::vector<QColor> &palette = ChartColors::groupPalette();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(section.legend[i].toMap().value("color").value<QColor>(), palette[size_t(i)]);
        EXPECT_EQ(section.chartColors[i].value<QColor>(), palette[size_t(i)]);
    }
}

TEST(GrowthSections, FutureReturnOnEquityTableAndBars)
{
    // Fixes the current time, so the estimate dated in 2028 is always read against the same day.
    PinnedClock clock(DateTime::local(2026, 6, 15));
    CompanyGrowthState state;
    BalanceSheet sheet;
    sheet.totalAssets = 500;
    sheet.totalLiabilities = 300;
    state.balanceSheets = { sheet };
    AnalystEstimate estimate;
    estimate.reportDate = DateTime::local(2028, 12, 31);
    estimate.netIncomeEstimated = 40;
    state.analystEstimates = { estimate };

    // Equity is 500 - 300 = 200 and the estimated net income is 40, so future ROE is 40 / 200 =
    // 20.00. The rows are a header, ROE, equity and net income. Industry, sector and market have
    // no figures and read N/A.
    const GrowthSection section = GrowthSections::futureReturnOnEquity(state);
    ASSERT_EQ(section.rows.size(), 4);
    EXPECT_EQ(section.rows[0].toMap().value("cells").toStringList(),
        (QStringList { "Company", "Industry", "Sector", "Market" }));
    EXPECT_EQ(section.rows[1].toMap().value("cells").toStringList(), (QStringList { "20.00", "N/A", "N/A", "N/A" }));
    EXPECT_EQ(section.rows[2].toMap().value("cells").toStringList(), (QStringList { "200", "N/A", "N/A", "N/A" }));
    EXPECT_EQ(section.rows[3].toMap().value("cells").toStringList(), (QStringList { "40", "N/A", "N/A", "N/A" }));
    EXPECT_EQ(bars(section.chartData), (QStringList { "Company=20.0", "Industry=none", "Sector=none", "Market=none" }));

    // While balance sheets load, the ROE section spins but companyVsOthers does not. That section
    // turns to Loading only once estimates are loading too.
    state.isLoadingBalanceSheets = true;
    EXPECT_EQ(GrowthSections::futureReturnOnEquity(state).status, int(ScreenStatus::Loading));
    EXPECT_EQ(GrowthSections::companyVsOthers(state).status, int(ScreenStatus::Content));
    state.isLoadingEstimates = true;
    EXPECT_EQ(GrowthSections::companyVsOthers(state).status, int(ScreenStatus::Loading));
}

TEST(GrowthSections, PriceTargetsStandBesideTheCloseOfTheirDay)
{
    // The month doubles as the analyst number, so each row can be recognised.
    const auto coverage = [](int month, int day, GrowthSectionsFigure target, QString firm = "Firm") {
        AnalystCoverage entry;
        entry.publishDate = DateTime::local(2024, month, day);
        entry.analystName = "Analyst " + QString::number(month);
        entry.analystFirm = firm;
        entry.priceTarget = target;
        return entry;
    };
    CompanyGrowthState state;
    // Rows come newest first: June with target 210, March with no target and no firm, then January
    // with 180.5.
    state.analystCoverage = { coverage(6, 2, 210), coverage(3, 5, std::nullopt, QString()), coverage(1, 10, 180.5) };
    // Candles stamped in UTC; the 10th of January has none before it.
    state.dailyCloses = { { DateTime::utc(2024, 3, 4), 170 }, { DateTime::utc(2024, 5, 31), 200 } };

    // Each row stands beside the latest close on or before its publish date. June 2 takes May 31's
    // 200, and January 10, with no earlier close, shows a dash.
    const GrowthSection section = GrowthSections::priceTargets(state);
    ASSERT_EQ(section.rows.size(), 3);
    const QVariantMap june = section.rows[0].toMap();
    // The target date is zero-padded here, unlike dateLabel at the end of this test.
    EXPECT_EQ(june.value("targetLine"), "Price target: <span style=\"font-weight:600\">$210</span> (Date: 2024-06-02)");
    EXPECT_EQ(june.value("priceLine"), "Price on Date: <span style=\"font-weight:600\">$200</span>");
    const QVariantMap march = section.rows[1].toMap();
    EXPECT_EQ(march.value("analystLine"), "<span style=\"font-weight:600\">Analyst 3</span>");
    EXPECT_TRUE(march.value("targetLine").toString().contains("\u2014")) << "a missing target is no $0";
    EXPECT_TRUE(section.rows[2].toMap().value("priceLine").toString().contains("\u2014"));
    EXPECT_FALSE(section.showMoreButton);

    // The chart: targets only, earliest first; a day without a close has no second value.
    ASSERT_EQ(section.chartData.size(), 2);
    // January's point has no earlier close, so realPrice is absent rather than 0. March, having no
    // target, makes no point at all.
    EXPECT_FALSE(section.chartData[0].toMap().contains("realPrice"));
    EXPECT_EQ(section.chartData[1].toMap().value("realPrice").toDouble(), 200);
    EXPECT_EQ(section.chartData[1].toMap().value("value").toDouble(), 210);
    // The legend names both lines; without any close only the targets'.
    const auto labels = [](const GrowthSection &shown) {
        QStringList found;
        for (const QVariant &entry : shown.legend)
            found.append(entry.toMap().value("label").toString());
        return found;
    };
    EXPECT_EQ(labels(section), QStringList({ "Analyst price target", "Price on the day" }));
    state.dailyCloses.clear();
    EXPECT_EQ(labels(GrowthSections::priceTargets(state)), QStringList({ "Analyst price target" }));

    EXPECT_EQ(GrowthSections::dateLabel(DateTime::local(2024, 3, 5)), "2024-3-5");
}

TEST(GrowthSections, PriceTargetListShowsFiveUntilAllAreAskedFor)
{
    CompanyGrowthState state;
    for (int i = 1; i <= 7; ++i) {
        AnalystCoverage entry;
        entry.publishDate = DateTime::local(2024, i, 1);
        entry.priceTarget = 100 + i;
        state.analystCoverage.append(entry);
    }
    // Seven entries from January to July carry targets 101 to 107. Rows run newest first, so the
    // collapsed list starts with July's $107 and stops at five.
    GrowthSection collapsed = GrowthSections::priceTargets(state);
    EXPECT_EQ(collapsed.rows.size(), 5);
    EXPECT_TRUE(collapsed.rows[0].toMap().value("targetLine").toString().contains("$107"));
    EXPECT_TRUE(collapsed.showMoreButton);
    state.showAllPriceTargets = true;
    // showAllPriceTargets lifts the five-row cap to every entry.
    EXPECT_EQ(GrowthSections::priceTargets(state).rows.size(), 7);

    // Entries without any target: nothing under the header.
    for (AnalystCoverage &entry : state.analystCoverage)
        entry.priceTarget.reset();
    // A single target-less entry among others still gets a row. Here every entry lacks a target,
    // so there are no rows, no chart and no button, yet the status stays Content.
    const GrowthSection none = GrowthSections::priceTargets(state);
    EXPECT_EQ(none.status, int(ScreenStatus::Content));
    EXPECT_TRUE(none.rows.isEmpty() && none.chartData.isEmpty() && !none.showMoreButton);
}
