/*
 * Checks the state's derived dividend figures and the DividendsSections builders that turn a state
 * into the sustainability, payout, yield and stability views. The helpers build records from
 * optional figures: nullopt leaves the key out of the JSON entirely, which the tests treat as
 * different from an explicit 0. stateOf assembles a State through copyWith, so each test sets only
 * the lists it needs. Table cases fix the thresholds, the N/A and empty cases, the bar and point
 * order and the worked percentages.
 */
#include "app/features/company/company_details/tabs/blocs/company_dividends_sections.h"

#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariantMap>
#include <cmath>
#include <optional>

namespace
{
using State = CompanyDividendsAlternativeState;
using std::nullopt;
using DividendsSectionsFigure = std::optional<double>;

Json head(int year)
{
    Json json = { { "id", "r_" + std::to_string(year) }, { "financialStatementId", "fs_" + std::to_string(year) } };
    // Only a positive year gets a date, so year 0 makes a record without a period end.
    if (year > 0)
        json["date"] = std::to_string(year) + "-12-31T00:00:00.000Z";
    return json;
}

// Year 0 stands for a record without a period end.
IncomeStatement income(int year, DividendsSectionsFigure netIncome, DividendsSectionsFigure dividendPerShare)
{
    Json json = head(year);
    // nullopt omits the key, and 0.0 writes an explicit zero; the hasDividends cases rely on this
    // difference.
    if (netIncome)
        json["netIncome"] = *netIncome;
    if (dividendPerShare)
        json["dividendPerShare"] = *dividendPerShare;
    return IncomeStatement::fromJson(json);
}

CashFlowStatement cashFlow(
    int year, DividendsSectionsFigure dividendsPaid, DividendsSectionsFigure freeCashFlow = nullopt)
{
    Json json = head(year);
    // freeCashFlow defaults to absent, so most cases set only dividends paid.
    if (dividendsPaid)
        json["dividendsPaid"] = *dividendsPaid;
    if (freeCashFlow)
        json["freeCashFlow"] = *freeCashFlow;
    return CashFlowStatement::fromJson(json);
}

FinancialRatios dividendsSectionsRatios(
    DividendsSectionsFigure dividendYield, DividendsSectionsFigure payoutRatio = nullopt)
{
    // Ratios records are always dated 2025; yield and payout are fractions, so 0.4 shows as 40 %.
    Json json = head(2025);
    if (dividendYield)
        json["dividendYield"] = *dividendYield;
    if (payoutRatio)
        json["dividendPayoutRatio"] = *payoutRatio;
    return FinancialRatios::fromJson(json);
}

CompanyRef dividendsSectionsCompany(DividendsSectionsFigure price, DividendsSectionsFigure marketCap = nullopt)
{
    Json json = { { "ticker", "ACME" }, { "name", "Acme Corp" } };
    if (price)
        json["currentPrice"] = *price;
    if (marketCap)
        json["marketCap"] = *marketCap;
    // Wrapped in a shared pointer to const to match CompanyRef.
    return std::make_shared<const Company>(Company::fromJson(json));
}

State stateOf(QList<IncomeStatement> incomes, QList<CashFlowStatement> cashFlows = {}, CompanyRef profile = nullptr)
{
    State::Changes changes { .incomeStatements = std::move(incomes), .cashFlowStatements = std::move(cashFlows) };
    // A null profile leaves companyDetails at State's default.
    if (profile)
        changes.companyDetails = std::move(profile);
    return State().copyWith(std::move(changes));
}

QStringList rowValues(const DividendSustainabilitySection &section)
{
    QStringList values;
    // Each section row is a variant map with "value" text and a "valueColor".
    for (const QVariant &row : section.rows)
        values.append(row.toMap().value(QStringLiteral("value")).toString());
    return values;
}

QList<QColor> rowColours(const DividendSustainabilitySection &section)
{
    QList<QColor> colours;
    for (const QVariant &row : section.rows)
        colours.append(row.toMap().value(QStringLiteral("valueColor")).value<QColor>());
    return colours;
}

QVariantList names(const QVariantList &points)
{
    QVariantList out;
    for (const QVariant &p : points)
        out.append(p.toMap().value(QStringLiteral("name")));
    return out;
}
QVariantList values(const QVariantList &points)
{
    QVariantList out;
    for (const QVariant &p : points)
        out.append(p.toMap().value(QStringLiteral("value")));
    return out;
}
} // namespace

TEST(DividendsState, HasDividendsFromEitherLatestStatement)
{
    struct Case {
        const char *name;
        DividendsSectionsFigure dividendPerShare, dividendsPaid;
        bool expected;
    };
    // Either a positive dividend per share or a negative dividends paid counts; zero, absent or
    // positive paid with no per-share figure does not, and a default State has no dividends.
    const Case cases[] = {
        { "paying per share", 0.5, nullopt, true },
        { "no per-share figure, dividends paid", 0.0, -5e6, true },
        { "nothing paid", 0.0, 0.0, false },
        { "paid absent", 0.0, nullopt, false },
        { "a positive cash flow is no payment", nullopt, 5e6, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            stateOf({ income(2025, 1e6, c.dividendPerShare) }, { cashFlow(2025, c.dividendsPaid) }).hasDividends(),
            c.expected)
            << c.name;
    EXPECT_FALSE(State().hasDividends());
}

TEST(DividendsState, PayoutRatioAndYield)
{
    struct Case {
        const char *name;
        DividendsSectionsFigure netIncome, dividendsPaid;
        DividendsSectionsFigure expected;
    };
    // Payout is the magnitude paid over net income × 100: 5e6 / 20e6 = 25, and a loss of 20e6
    // gives -25; zero net income or no dividends figure gives no ratio.
    const Case cases[] = {
        { "profit", 20e6, -5e6, 25.0 },
        { "loss gives a negative ratio", -20e6, -5e6, -25.0 },
        { "no net income", 0.0, -5e6, nullopt },
        { "no dividends figure", 20e6, nullopt, nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            stateOf({ income(2025, c.netIncome, 2.4) }, { cashFlow(2025, c.dividendsPaid) }).calculatePayoutRatio(),
            c.expected)
            << c.name;
    EXPECT_EQ(stateOf({ income(2025, 20e6, 2.4) }).calculatePayoutRatio(), nullopt) << "no cash-flow statement";

    // 2.4 / 120 × 100 = 2.0; a price of 0, no price or no profile gives no yield.
    EXPECT_EQ(stateOf({ income(2025, 1e6, 2.4) }, {}, dividendsSectionsCompany(120.0)).calculateDividendYield(), 2.0);
    EXPECT_EQ(stateOf({ income(2025, 1e6, 2.4) }, {}, dividendsSectionsCompany(0.0)).calculateDividendYield(), nullopt);
    EXPECT_EQ(
        stateOf({ income(2025, 1e6, 2.4) }, {}, dividendsSectionsCompany(nullopt)).calculateDividendYield(), nullopt);
    EXPECT_EQ(stateOf({ income(2025, 1e6, 2.4) }).calculateDividendYield(), nullopt) << "no profile";
}

TEST(DividendsState, DividendGrowthRate)
{
    struct Case {
        const char *name;
        QList<IncomeStatement> statements;
        DividendsSectionsFigure expected;
    };
    // Compound annual growth: (1.61051 / 1.0)^(1/5) - 1 = 0.10, since 1.1^5 = 1.61051; over the
    // two years 2022 to 2024, 1.21 / 1.0 gives 1.1^2, again 10 %.
    const Case cases[] = {
        { "five years apart", { income(2024, 1, 1.61051), income(2019, 1, 1.0) }, 10.0 },
        { "the year five before the recent one, not the oldest",
            { income(2024, 1, 1.61051), income(2021, 1, 1.4), income(2019, 1, 1.0), income(2016, 1, 0.1) },
            10.0 },
        { "a latest year without dividend counts from the first paying one",
            { income(2025, 1, 0.0), income(2024, 1, 1.61051), income(2019, 1, 1.0) },
            10.0 },
        { "without that year, the oldest paying one",
            { income(2024, 1, 1.21), income(2022, 1, 1.0), income(2021, 1, 0.0) },
            10.0 },
        { "fewer than two statements", { income(2024, 1, 1.61051) }, nullopt },
        { "one paying year is no growth", { income(2024, 1, 1.5), income(2023, 1, 0.0) }, nullopt },
        { "no period ends", { income(0, 1, 1.61051), income(0, 1, 1.0) }, nullopt },
        { "a zero older dividend", { income(2024, 1, nullopt), income(2019, 1, 0.0) }, nullopt },
    };
    for (const Case &c : cases) {
        const DividendsSectionsFigure growth = stateOf(c.statements).calculateDividendGrowthRate();
        // The presence of a value is checked first so that an empty expected value is never
        // dereferenced.
        ASSERT_EQ(growth.has_value(), c.expected.has_value()) << c.name;
        if (growth) {
            // A tolerance is used because the root of a ratio is not exact in floating point.
            EXPECT_NEAR(*growth, *c.expected, 1e-9) << c.name;
        }
    }
}

TEST(DividendsState, HistoryHoldsPayingYearsWithADateInAscendingOrder)
{
    // 2024 pays nothing and one record has no date, so only 2023 (1.8) and 2025 (2.0) remain,
    // oldest first.
    const State state
        = stateOf({ income(2025, 1, 2.0), income(2024, 1, 0.0), income(0, 1, 1.5), income(2023, 1, 1.8) });
    const QVariantList history = state.getDividendHistory();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].toMap().value(QStringLiteral("date")).toDateTime().date().year(), 2023);
    EXPECT_EQ(values(history), (QVariantList { 1.8, 2.0 }));
}

// The sustainability score: three figures, their points, the label and the rows.
TEST(DividendsSections, SustainabilityScoresTheThreeFigures)
{
    struct Case {
        const char *name;
        DividendsSectionsFigure freeCashFlow, dividendsPaid;
        QStringList values;
        int score;
        const char *label;
        QColor colour;
    };
    // With net income 1000, price 50 and market cap 10000, a free cash flow of 600 against 400
    // paid gives 600 / 400 = 1.50x, 1000 / 400 = 2.50x and 600 / 10000 = 6.00 %; growth is N/A
    // with a single statement.
    const Case cases[] = {
        { "well covered", 600.0, -400.0, { "1.50x", "2.50x", "6.00%", "N/A" }, 8, "Excellent", ChartColors::green },
        { "thinner cash", 400.0, -400.0, { "1.00x", "2.50x", "4.00%", "N/A" }, 5, "Good", ChartColors::lightGreen },
        { "no dividends: only the yield", 400.0, 0.0, { "N/A", "N/A", "4.00%", "N/A" }, 1, "Poor", ChartColors::red },
        { "a yield of 0 with figures present",
            0.0,
            0.0,
            { "N/A", "N/A", "0.00%", "N/A" },
            0,
            "Poor",
            ChartColors::red },
        { "no figure at all", nullopt, nullopt, { "N/A", "N/A", "N/A", "N/A" }, 0, "N/A", ChartColors::grey },
    };
    for (const Case &c : cases) {
        // The income statement has no per-share dividend, so the rows come from the cash-flow and
        // company figures.
        const State state = stateOf({ income(2025, 1000.0, nullopt) },
            { cashFlow(2025, c.dividendsPaid, c.freeCashFlow) },
            dividendsSectionsCompany(50.0, 10000.0));
        const DividendSustainabilitySection section = DividendsSections::sustainability(state);
        EXPECT_EQ(rowValues(section), c.values) << c.name;
        EXPECT_EQ(section.score, c.score) << c.name;
        EXPECT_EQ(section.scoreLabel, QLatin1String(c.label)) << c.name;
        EXPECT_EQ(section.scoreColor, c.colour) << c.name;
    }

    const State thin = stateOf(
        { income(2025, 1000.0, nullopt) }, { cashFlow(2025, -400.0, 400.0) }, dividendsSectionsCompany(50.0, 10000.0));
    // In the thin case, 1.00x and 4.00 % are orange, 2.50x is green and the N/A growth row is
    // grey.
    EXPECT_EQ(rowColours(DividendsSections::sustainability(thin)),
        (QList<QColor> { ChartColors::orange, ChartColors::green, ChartColors::orange, ChartColors::grey }));
}

TEST(DividendsSections, ScoreBoundsAreExclusiveAndRowBoundsInclusive)
{
    using DividendsSections::rowColour;
    // Free-cash-flow coverage, earnings coverage, free-cash-flow yield.
    const auto score
        = [](DividendsSectionsFigure cash, DividendsSectionsFigure earnings, DividendsSectionsFigure yield) {
              return DividendsSections::sustainabilityScore({ cash, earnings, yield });
          };
    // Each figure is scored on its own: coverage of 1.2 or earnings coverage of 2.0 earns 2,
    // earnings coverage of 1.0 earns 0, and a yield of 5.0 earns 1 while 3.0 earns 0.
    EXPECT_EQ(score(1.2, nullopt, nullopt), 2);
    EXPECT_EQ(score(nullopt, 2.0, nullopt), 2);
    EXPECT_EQ(score(nullopt, 1.0, nullopt), 0);
    EXPECT_EQ(score(nullopt, nullopt, 5.0), 1);
    EXPECT_EQ(score(nullopt, nullopt, 3.0), 0);
    // Row colours are chosen by the row's label; a yield of exactly 5.0 is green, while earnings
    // coverage of 0.99 is red.
    EXPECT_EQ(rowColour(QStringLiteral("Free Cash Flow Yield"), 5.0), ChartColors::green);
    EXPECT_EQ(rowColour(QStringLiteral("Earnings Coverage"), 0.99), ChartColors::red);
    // A growth of exactly 0 is orange; any negative growth is red.
    EXPECT_EQ(rowColour(QStringLiteral("Dividend Growth Rate (5Y)"), 0.0), ChartColors::orange);
    EXPECT_EQ(rowColour(QStringLiteral("Dividend Growth Rate (5Y)"), -0.5), ChartColors::red);
    // A label with no rule returns an invalid QColor.
    EXPECT_FALSE(rowColour(QStringLiteral("Other"), 1.0).isValid()) << "the theme's primary colour";
}

TEST(DividendsSections, SustainabilityShowsTheGrowthRateAndPaymentHistory)
{
    // 1.61051 over 1.0 five years apart gives 10.00 %, shown green in the last row.
    const State state = stateOf({ income(2024, 1000.0, 1.61051), income(2019, 900.0, 1.0) });
    const DividendSustainabilitySection section = DividendsSections::sustainability(state);
    EXPECT_EQ(rowValues(section).last(), QStringLiteral("10.00%"));
    EXPECT_EQ(rowColours(section).last(), ChartColors::green);
    EXPECT_EQ(names(section.history), (QVariantList { "Dividend Per Share", "Dividend Per Share" }));
    EXPECT_EQ(section.historyCaption, QStringLiteral("Last 2 years of dividend payments"));

    // A year with a zero dividend adds no history point, so the history is empty.
    EXPECT_TRUE(DividendsSections::sustainability(stateOf({ income(2024, 1.0, 0.0) })).history.isEmpty());
}

TEST(DividendsSections, PayoutPieOrLine)
{
    struct Case {
        const char *name;
        DividendsSectionsFigure netIncome, dividendsPaid, dividendPerShare, ratioRecord;
        int status;
        QVariantList slices;
        QString line;
    };
    // A 25 % payout makes the slices 25 and 75. Over 100 % or below 0, the section shows a text
    // line instead of slices. With no ratio it falls back to the record's 0.4 (40 / 60), then to 0
    // / 100 if dividends were paid, and with nothing paid it is Empty.
    const Case cases[] = {
        { "a quarter paid out", 20e6, -5e6, 1.0, nullopt, int(ScreenStatus::Content), { 25.0, 75.0 }, {} },
        { "more than earned: no negative slice",
            4e6,
            -5e6,
            1.0,
            nullopt,
            int(ScreenStatus::Content),
            {},
            QStringLiteral("Earnings Payout: 125.00%") },
        { "a loss: no negative slice",
            -20e6,
            -5e6,
            1.0,
            nullopt,
            int(ScreenStatus::Content),
            {},
            QStringLiteral("Earnings Payout: -25.00%") },
        { "no ratio, the record's", 0.0, 0.0, 1.0, 0.4, int(ScreenStatus::Content), { 40.0, 60.0 }, {} },
        { "no ratio and nothing in the record, but paid",
            0.0,
            -5e6,
            0.0,
            nullopt,
            int(ScreenStatus::Content),
            { 0.0, 100.0 },
            {} },
        { "no dividends", 20e6, 0.0, 0.0, nullopt, int(ScreenStatus::Empty), {}, {} },
    };
    for (const Case &c : cases) {
        State state = stateOf({ income(2025, c.netIncome, c.dividendPerShare) }, { cashFlow(2025, c.dividendsPaid) });
        // The ratios record carries only the payout ratio and no yield.
        state = state.copyWith(
            { .financialRatios = QList<FinancialRatios> { dividendsSectionsRatios(nullopt, c.ratioRecord) } });
        const DividendPayoutSection section = DividendsSections::payout(state);
        EXPECT_EQ(section.status, c.status) << c.name;
        EXPECT_EQ(values(section.chartData), c.slices) << c.name;
        EXPECT_EQ(section.payoutText, c.line) << c.name;
        if (c.status == int(ScreenStatus::Empty)) {
            EXPECT_EQ(section.message, QStringLiteral("No dividend payout data available"));
        }
    }
}

TEST(DividendsSections, YieldAgainstTheSector)
{
    // The market average is always 1.5 %; sector and industry are set only when given.
    const auto yieldOf = [](DividendsSectionsFigure sector, DividendsSectionsFigure industry, double price) {
        State state = stateOf({ income(2025, 1e6, 2.4) }, {}, dividendsSectionsCompany(price));
        State::Changes peers { .marketAvgFinancialRatios = dividendsSectionsRatios(0.015) };
        if (sector)
            peers.sectorAvgFinancialRatios = dividendsSectionsRatios(*sector);
        if (industry)
            peers.industryAvgFinancialRatios = dividendsSectionsRatios(*industry);
        return DividendsSections::yield(state.copyWith(std::move(peers)), QStringLiteral("ACME"));
    };
    struct Case {
        const char *name;
        DividendsSectionsFigure sector;
        double price;
        const char *verdict; // "" for no summary
    };
    // The company yields 2 % at a price of 120.
    const Case cases[] = {
        { "higher from S + 10 %", 0.02 / 1.1, 120.0, "higher" },
        { "in line just below that", 0.0185, 120.0, "in line" },
        { "lower below S - 10 %", 0.025, 120.0, "lower" },
        { "no verdict for a sector figure of 0", 0.0, 120.0, "" },
        { "no verdict without a sector figure", nullopt, 120.0, "" },
    };
    for (const Case &c : cases) {
        // The industry figure is fixed at 3 % for every case.
        const DividendYieldSection section = yieldOf(c.sector, 0.03, c.price);
        // An empty verdict string has a zero first character.
        if (*c.verdict == 0) {
            EXPECT_TRUE(section.summary.isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(
                section.summary.contains(QStringLiteral("is ") + QLatin1String(c.verdict) + QStringLiteral(" ")))
                << c.name << ": " << section.summary.toStdString();
        }
    }

    const DividendYieldSection full = yieldOf(0.02, 0.03, 120.0);
    EXPECT_EQ(names(full.chartData),
        (QVariantList { "ACME", "Industry Average, %", "Sector Average, %", "Market Average, %" }));
    // Bars go company, industry, sector, market, with fractions shown as percentages.
    EXPECT_EQ(values(full.chartData), (QVariantList { 2.0, 3.0, 2.0, 1.5 }));
    EXPECT_TRUE(full.summary.startsWith(QStringLiteral("<b>Summary: </b>")));
    // Without a sector figure the industry bar is dropped too, even though an industry figure
    // exists.
    EXPECT_EQ(names(yieldOf(nullopt, 0.03, 120.0).chartData), (QVariantList { "ACME", "Market Average, %" }))
        << "no industry and sector bars without a sector figure";
    EXPECT_EQ(names(yieldOf(0.02, nullopt, 120.0).chartData),
        (QVariantList { "ACME", "Sector Average, %", "Market Average, %" }))
        << "an industry average that was not read has no bar, rather than one of 0";

    // Without a price the first ratios record gives the figure; without either there is no section.
    State fromRecord = stateOf({ income(2025, 1e6, 2.4) });
    fromRecord = fromRecord.copyWith({ .financialRatios = QList<FinancialRatios> { dividendsSectionsRatios(0.031) } });
    // Without a price, the first ratios record's 0.031 is shown as 3.1.
    EXPECT_EQ(values(DividendsSections::yield(fromRecord, QStringLiteral("ACME")).chartData).first(), 3.1);
    const DividendYieldSection none
        = DividendsSections::yield(stateOf({ income(2025, 1e6, 2.4) }), QStringLiteral("ACME"));
    EXPECT_EQ(none.status, int(ScreenStatus::Empty));
    EXPECT_EQ(none.message, QStringLiteral("No dividend yield data available"));
}

TEST(DividendsSections, StabilityPairsStatementsWithAPeriodEnd)
{
    // Statements are paired by year and only dated ones count, giving 2023 and 2025. Each year
    // adds dividends paid as a positive amount, then net income, oldest year first.
    const State state = stateOf({ income(2025, 20e6, 1.0), income(0, 18e6, 1.0), income(2023, 16e6, 1.0) },
        { cashFlow(2025, -5e6), cashFlow(2024, -4e6), cashFlow(2023, -3e6), cashFlow(2022, -2e6) });
    const DividendStabilitySection section = DividendsSections::stability(state);
    ASSERT_EQ(section.status, int(ScreenStatus::Content));
    EXPECT_EQ(
        names(section.chartData), (QVariantList { "Dividends Paid", "Net Income", "Dividends Paid", "Net Income" }));
    EXPECT_EQ(values(section.chartData), (QVariantList { 3e6, 16e6, 5e6, 20e6 }));
    EXPECT_TRUE(section.yieldExplanation.endsWith(QStringLiteral(" (click to expand)")));
    EXPECT_TRUE(
        section.coverageExplanation.startsWith(QStringLiteral("<b>Dividend Paid and Capex Coverage Ratio:</b>")));

    const DividendStabilitySection open
        = DividendsSections::stability(state.copyWith({ .descriptionPayoutRatioShown = true }));
    EXPECT_TRUE(open.payoutRatioExplanation.contains(QStringLiteral(
        "<b><font face=\"Courier\">Payout Ratio = Dividends Per Share / Earnings Per Share \u00d7 100%</font></b>")));

    const DividendStabilitySection empty
        = DividendsSections::stability(stateOf({ income(0, 1, 1) }, { cashFlow(0, -1) }));
    EXPECT_EQ(empty.status, int(ScreenStatus::Empty));
    EXPECT_EQ(empty.message, QStringLiteral("Dividend data is not available. The financial data is being updated."));
}
