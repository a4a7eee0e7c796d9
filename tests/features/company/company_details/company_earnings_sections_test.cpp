/*
 * Tests the EarningsSections functions, which turn a CompanyEarningsState into what the earnings
 * tab shows. These are three return comparisons (company, industry, sector and market figures with
 * a verdict against the sector), a profit-margin table and an operational-efficiency table, each
 * with a status, message, texts and colours. returns and settled build states directly, so no
 * server is needed. Each section's status depends only on the flags and errors of its own part.
 * The last test overrides the cubit's buildComparison to throw and checks that only that section
 * turns into an error and one crash report.
 */
#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/blocs/company_earnings_cubit_v2.h"
#include "app/features/company/company_details/tabs/blocs/company_earnings_sections.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/feedback/screen_status.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <functional>

namespace S = EarningsSections;

namespace
{
// Sets only the three return figures; every other FinancialMetrics field keeps its default.
FinancialMetrics returns(std::optional<double> roe, std::optional<double> roa = {}, std::optional<double> roic = {})
{
    FinancialMetrics metrics;
    metrics.returnOnEquity = roe;
    metrics.returnOnAssets = roa;
    metrics.returnOnInvestedCapital = roic;
    return metrics;
}

// A settled state with the company's and the sector's return on equity.
CompanyEarningsState settled(std::optional<double> company, std::optional<double> sector)
{
    // Industry 0.13 and market 0.10 are fixed, so the second and fourth displayed figures are
    // always "13.00" and "10.00".
    CompanyEarningsState state;
    state.companyMetrics = returns(company);
    state.sectorMetrics = returns(sector);
    state.industryMetrics = returns(0.13);
    state.marketMetrics = returns(0.10);
    return state;
}

// Every verdict is shown after this bold prefix.
QString summaryOf(const char *sentence)
{
    return QStringLiteral("<b>Summary: </b>") + QString::fromUtf8(sentence);
}

// The three ROE verdict sentences that the expected summaries are compared against.
const char *const roeLower = "Company's Return on Equity is lower than the sector average. It might indicate that "
                             "company does not utilize its equity in an effective way to generate profit.";
const char *const roeInLine = "Company's Return on Equity is in line with the sector average. Company is utilizing "
                              "its equity in an effective way to generate profit.";
const char *const roeHigher = "Company's Return on Equity is higher than the sector average. It might indicate that "
                              "company is utilizing its equity in a very effective way to generate profit.";
} // namespace

TEST(EarningsComparison, FiguresAndVerdictAgainstTheSector)
{
    struct Case {
        const char *name;
        std::optional<double> company, sector;
        const char *companyText, *sectorText;
        const char *verdict; // nullptr: no summary line
    };
    // Figures are shown as per cent with two decimals, in the order company, industry, sector,
    // market. Per these cases, a company figure a tenth above the sector (0.11 against 0.10)
    // counts as higher, while a tenth below (0.18 against 0.20) is still in line. A missing
    // company figure shows "0.00" and is judged lower. A missing or zero sector figure leaves no
    // summary, but the status is still Content.
    const Case cases[] = {
        { "within ten per cent", 0.12, 0.115, "12.00", "11.50", roeInLine },
        { "above the band", 0.12, 0.10, "12.00", "10.00", roeHigher },
        { "below the band", 0.12, 0.20, "12.00", "20.00", roeLower },
        { "negative and equal", -0.10, -0.10, "-10.00", "-10.00", roeInLine },
        { "negative and better", -0.05, -0.10, "-5.00", "-10.00", roeHigher },
        { "exactly at the upper edge", 0.11, 0.10, "11.00", "10.00", roeHigher },
        { "exactly at the lower edge", 0.18, 0.20, "18.00", "20.00", roeInLine },
        { "no company figure", std::nullopt, 0.115, "0.00", "11.50", roeLower },
        { "no sector figure", 0.12, std::nullopt, "12.00", "0.00", nullptr },
        { "a sector figure of 0", 0.12, 0.0, "12.00", "0.00", nullptr },
    };
    for (const Case &c : cases) {
        const auto section = S::comparison(ReturnFigure::Equity, settled(c.company, c.sector));
        ASSERT_EQ(section.status, int(ScreenStatus::Content)) << c.name;
        EXPECT_EQ(section.figures,
            QStringList({ QLatin1String(c.companyText),
                QStringLiteral("13.00"),
                QLatin1String(c.sectorText),
                QStringLiteral("10.00") }))
            << c.name;
        EXPECT_EQ(section.summary, c.verdict ? summaryOf(c.verdict) : QString()) << c.name;
    }
}

TEST(EarningsComparison, BarsAreTheFourFiguresInPerCent)
{
    // Column labels and bar names follow the same company, industry, sector, market order as the
    // figures.
    const auto section = S::comparison(ReturnFigure::Equity, settled(0.12, 0.115));
    EXPECT_EQ(section.columns,
        QStringList({ QStringLiteral("Company"),
            QStringLiteral("Industry"),
            QStringLiteral("Sector"),
            QStringLiteral("Market") }));
    QStringList bars;
    // Bar values are per cent without padding: QString::number turns 11.5 into "11.5" and 12.0
    // into "12".
    for (const QVariant &entry : section.chartData)
        bars.append(entry.toMap().value(QStringLiteral("name")).toString() + u'='
            + QString::number(entry.toMap().value(QStringLiteral("value")).toDouble()));
    EXPECT_EQ(bars,
        QStringList({ QStringLiteral("Company=12"),
            QStringLiteral("Industry=13"),
            QStringLiteral("Sector=11.5"),
            QStringLiteral("Market=10") }));
    // This key is what the section looks up in showMore to decide whether its explanation is open.
    EXPECT_EQ(section.showMoreKey, QStringLiteral("roe"));
}

TEST(EarningsComparison, EachFigureHasItsOwnVerdictSentences)
{
    CompanyEarningsState state;
    // ROA 0.02 against the sector's 0.05 is lower, and ROIC 0.30 against 0.10 is higher. Each
    // figure has its own sentence wording.
    state.companyMetrics = returns(0.1, 0.02, 0.30);
    state.sectorMetrics = returns(0.1, 0.05, 0.10);
    EXPECT_EQ(S::comparison(ReturnFigure::Assets, state).summary,
        summaryOf("Company's Return on Assets is lower than the sector average. It might indicate that company does "
                  "not utilize its assets in an effective way to generate earnings."));
    EXPECT_EQ(S::comparison(ReturnFigure::Capital, state).summary,
        summaryOf("Company's Return on Capital Employed is higher than sector average. It might indicate that "
                  "company generates more profit per unit of capital employed than average company in the same "
                  "sector."));
    // verdictSentence can be called with a verdict directly, without going through a state.
    EXPECT_EQ(S::verdictSentence(ReturnFigure::Capital, SectorVerdict::InLine),
        QStringLiteral("Company's Return on Capital Employed is in line with the sector average. Company generates "
                       "profit per unit of capital employed similar to average company in the same sector."));
}

TEST(EarningsComparison, SpinnersAndTextsInPlaceOfContent)
{
    const QString failure = QStringLiteral("ApiException: [NOT_FOUND] Unknown ticker (HTTP 404)");
    struct Case {
        const char *name;
        std::function<void(CompanyEarningsState &)> change;
        ScreenStatus status;
        QStringList messages; // per figure: equity, assets, capital
    };
    // Either the metrics or the averages load gives a spinner with an empty message. A real
    // failure shows "Error: " plus the stored text, and the no-metrics text yields Empty with a
    // per-figure message.
    const Case cases[] = {
        { "metrics loading", [](auto &s) { s.isLoadingMetrics = true; }, ScreenStatus::Loading, { "", "", "" } },
        { "averages loading", [](auto &s) { s.isLoadingAverages = true; }, ScreenStatus::Loading, { "", "", "" } },
        { "failed key metrics",
            [&](auto &s) { s.metricsError = failure; },
            ScreenStatus::Error,
            { "Error: " + failure, "Error: " + failure, "Error: " + failure } },
        { "no key-metrics record",
            [](auto &s) { s.metricsError = CompanyEarningsState::noMetricsText; },
            ScreenStatus::Empty,
            { "No ROE data available", "No ROA data available", "No ROIC data available" } },
    };
    // Indexes match the order of each case's messages.
    const ReturnFigure figures[] = { ReturnFigure::Equity, ReturnFigure::Assets, ReturnFigure::Capital };
    for (const Case &c : cases) {
        CompanyEarningsState state;
        c.change(state);
        for (int i = 0; i < 3; ++i) {
            const auto section = S::comparison(figures[i], state);
            EXPECT_EQ(section.status, int(c.status)) << c.name << i;
            EXPECT_EQ(section.message, c.messages[i]) << c.name << i;
        }
    }
}

TEST(EarningsComparison, ReturnOnCapitalNeedsOneFigureOtherThanZero)
{
    CompanyEarningsState state;
    // Capital draws only if some figure is present and not zero. Here the company and market ROIC
    // are 0, the sector's is missing and industry is unset, so the section is Empty with its own
    // message.
    state.companyMetrics = returns(0.1, 0.1, 0.0);
    state.sectorMetrics = returns(0.1, 0.1, std::nullopt);
    state.marketMetrics = returns(0.1, 0.1, 0.0);
    const auto none = S::comparison(ReturnFigure::Capital, state);
    EXPECT_EQ(none.status, int(ScreenStatus::Empty));
    EXPECT_EQ(none.message, QStringLiteral("ROIC data not available for this company and its peers"));

    // A single industry ROIC of 0.04 is enough to draw. Missing figures show as "0.00", and the
    // missing sector figure leaves no summary.
    state.industryMetrics = returns(std::nullopt, std::nullopt, 0.04);
    const auto drawn = S::comparison(ReturnFigure::Capital, state);
    EXPECT_EQ(drawn.status, int(ScreenStatus::Content));
    EXPECT_EQ(drawn.figures, QStringList({ "0.00", "4.00", "0.00", "0.00" }));
    EXPECT_TRUE(drawn.summary.isEmpty());
}

TEST(EarningsComparison, ExplanationsCollapsedAndOpen)
{
    struct Case {
        ReturnFigure figure;
        bool open;
        const char *html;
    };
    // Collapsed text is the opening sentence or sentences ending in " ..."; open text is the full
    // HTML.
    const Case cases[] = {
        { ReturnFigure::Equity,
            false,
            "<b>Return on equity (ROE) </b>is a key financial ratio used to measure a company's profitability in "
            "relation to the equity held by its shareholders. ..." },
        { ReturnFigure::Equity,
            true,
            "<b>Return on equity (ROE) </b>is a key financial ratio used to measure a company's profitability in "
            "relation to the equity held by its shareholders. It is calculated by dividing net income by "
            "shareholders' equity. The formula for ROE is:<br><br>"
            "<b><font face=\"Courier\">ROE = Net Income / Shareholders\u2032 Equity \u00d7 100%</font></b><br><br>"
            "ROE indicates how effectively a company is utilizing its equity to generate profit. It's a measure of "
            "how much profit a company generates with the money shareholders have invested.<br><br>"
            "<b>A high ROE </b>suggests that a company is generating a significant return on the investment made by "
            "its shareholders. It's often seen as a sign of efficient management because it shows that the company "
            "can generate profit without needing to rely heavily on external financing.<br><br>"
            "However, it's important to consider the industry and compare ROE with competitors or industry "
            "averages, as what constitutes a &quot;good&quot; ROE can vary depending on factors such as the "
            "company's sector, size, and stage of development. Additionally, ROE should be interpreted alongside "
            "other financial metrics to get a comprehensive understanding of a company's performance and financial "
            "health." },
        { ReturnFigure::Assets,
            false,
            "<b>Return on assets (ROA) </b>is important financial ratio used to evaluate a company's profitability "
            "and efficiency. Unlike return on equity, ..." },
        { ReturnFigure::Assets,
            true,
            "<b>Return on assets (ROA) </b>is important financial ratio used to evaluate a company's profitability "
            "and efficiency. Unlike return on equity (ROE), which focuses on the profitability relative to "
            "shareholders' equity, ROA measures how efficiently a company is using its assets to generate "
            "profit.<br><br>"
            "<b>ROA </b>is calculated by dividing net income by average total assets. The formula for ROA is:<br><br>"
            "<b><font face=\"Courier\">ROA = Net Income / Average Total Assets \u00d7 100%</font></b><br><br>"
            "Where:<br><br>"
            "<b>\u2022 Net Income </b>is the company's total profits after taxes and other expenses.<br>"
            "<b>\u2022 Average Total Assets </b>is calculated by adding the total assets at the beginning and end of "
            "a period and dividing by 2.<br><br>"
            "<b>ROA </b>indicates the amount of profit a company earns for each dollar of assets it holds. It shows "
            "how effectively management is using the company's assets to generate earnings. A higher ROA indicates "
            "that a company is more efficient in generating profits from its assets.<br><br>"
            "<b>Similar to ROE, </b>it's important to consider industry norms and compare ROA with competitors to "
            "understand how well a company is performing relative to its peers. Additionally, ROA should be "
            "analyzed alongside other financial metrics to gain a comprehensive understanding of a company's "
            "financial performance and efficiency." },
        { ReturnFigure::Capital,
            false,
            "<b>Return on Capital Employed (ROCE) </b>is a financial ratio that measures a company's profitability "
            "and efficiency in generating returns from the capital it employs. It's a broader measure than ROE "
            "because ..." },
        { ReturnFigure::Capital,
            true,
            "<b>Return on Capital Employed (ROCE) </b>is a financial ratio that measures a company's profitability "
            "and efficiency in generating returns from the capital it employs. It's a broader measure than ROE "
            "because it considers both equity and debt financing.<br><br>"
            "<b>ROCE </b>is calculated by dividing Earnings Before Interest and Tax (EBIT) by Capital Employed, where "
            "Capital Employed is the total equity plus long-term debt. The formula for ROCE is:<br><br>"
            "<b><font face=\"Courier\">ROCE = EBIT / Capital Employed \u00d7 100%</font></b><br><br>"
            "Where:<br><br>"
            "<b>\u2022 EBIT </b>is the company's earnings before interest and taxes.<br>"
            "<b>\u2022 Capital Employed </b>is the total assets minus current liabilities, or equivalently, "
            "shareholders' equity plus long-term debt.<br><br>"
            "<b>ROCE </b>shows how efficiently a company is using its capital (both debt and equity) to generate "
            "profits. It's particularly useful for comparing companies within the same industry, especially "
            "capital-intensive industries.<br><br>"
            "<b>A higher ROCE </b>indicates that a company is more efficient at generating profits from its capital "
            "base. Companies with consistently high ROCE relative to their industry peers are often considered to "
            "have a competitive advantage in how they deploy capital.<br><br>"
            "When evaluating ROCE, it's important to compare it with the company's cost of capital. A company should "
            "ideally have a ROCE that exceeds its weighted average cost of capital (WACC) to create value for "
            "shareholders." },
    };
    for (const Case &c : cases)
        EXPECT_EQ(S::explanation(c.figure, c.open), QString::fromUtf8(c.html)) << int(c.figure) << c.open;

    CompanyEarningsState state = settled(0.12, 0.115);
    // roe is open and roa is explicitly closed, so comparison must read each figure's own key.
    state.showMore = { { QStringLiteral("roe"), true }, { QStringLiteral("roa"), false } };
    EXPECT_EQ(S::comparison(ReturnFigure::Equity, state).explanation, S::explanation(ReturnFigure::Equity, true));
    EXPECT_TRUE(S::comparison(ReturnFigure::Equity, state).isOpen);
    EXPECT_FALSE(S::comparison(ReturnFigure::Assets, state).isOpen);
}

TEST(EarningsMargins, FiguresAsStoredInVerdictColours)
{
    struct Case {
        std::optional<double> margin;
        const char *text;
        QColor colour;
    };
    // Margins are shown as stored with two decimals and a per-cent sign, not multiplied by 100.
    // Above 20 takes the first colour, above 10 up to 20 the second, and 10 or less, including
    // negatives, the third. A missing value shows "N/A" in a fourth colour.
    const Case cases[] = {
        { 23.45, "23.45%", QColor(0x4C, 0xAF, 0x50) },
        { 20.01, "20.01%", QColor(0x4C, 0xAF, 0x50) },
        { 20.0, "20.00%", QColor(0xFF, 0x98, 0x00) },
        { 10.01, "10.01%", QColor(0xFF, 0x98, 0x00) },
        { 10.0, "10.00%", QColor(0xF4, 0x43, 0x36) },
        { -3.2, "-3.20%", QColor(0xF4, 0x43, 0x36) },
        { std::nullopt, "N/A", QColor(0x9E, 0x9E, 0x9E) },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(S::marginText(c.margin), QLatin1String(c.text));
        EXPECT_EQ(S::marginColour(c.margin), c.colour) << c.text;
    }
}

TEST(EarningsMargins, FiveRowsFromTheRatiosRecord)
{
    CompanyEarningsState state;
    FinancialRatios ratios;
    ratios.grossProfitMargin = 43.1;
    ratios.operatingProfitMargin = 15;
    ratios.netProfitMargin = 9.5;
    ratios.pretaxProfitMargin = 12.25;
    // Rows come from this ratios record; with no key metrics in the state, the margins still show
    // Content.
    state.comprehensiveMetrics = { ratios };
    // The margins do not wait for the key metrics: this state has none.
    const auto section = S::profitMargins(state);
    ASSERT_EQ(section.status, int(ScreenStatus::Content));
    EXPECT_TRUE(section.verdictColours);
    QStringList rows;
    for (const QVariant &row : section.rows)
        rows.append(row.toMap().value(QStringLiteral("label")).toString() + u'|'
            + row.toMap().value(QStringLiteral("value")).toString() + u'|'
            + row.toMap().value(QStringLiteral("description")).toString());
    // EBITDA margin is never set here, so its row shows "N/A".
    EXPECT_EQ(rows,
        QStringList({
            "Gross Margin|43.10%|Revenue minus cost of goods sold, showing basic profitability",
            "Operating Margin|15.00%|Profit from core operations before interest and taxes",
            "Net Profit Margin|9.50%|Final profit after all expenses, taxes, and interest",
            "EBITDA Margin|N/A|Earnings before interest, taxes, depreciation, and amortization",
            "Pre-tax Margin|12.25%|Income before tax as a percentage of revenue",
        }));
    // The missing value's row also takes the missing colour in valueColor.
    EXPECT_EQ(section.rows[3].toMap().value(QStringLiteral("valueColor")).value<QColor>(), QColor(0x9E, 0x9E, 0x9E));
}

TEST(EarningsTables, SpinnerOnlyWhileTheirOwnLoadRuns)
{
    const QString failure = QStringLiteral("ApiException: [SERVER_ERROR] down (HTTP 500)");
    struct Case {
        const char *name;
        std::function<void(CompanyEarningsState &)> change;
        ScreenStatus margins, efficiency;
        const char *marginsMessage, *efficiencyMessage;
    };
    // A table spins only while its own load runs. A key-metrics load in progress leaves both
    // tables Empty. Errors are shown after an "Error: " prefix.
    const Case cases[] = {
        { "loading",
            [](auto &s) { s.isLoadingComprehensive = s.isLoadingEfficiency = true; },
            ScreenStatus::Loading,
            ScreenStatus::Loading,
            "",
            "" },
        { "key metrics still loading",
            [](auto &s) { s.isLoadingMetrics = true; },
            ScreenStatus::Empty,
            ScreenStatus::Empty,
            "No profit margin data available",
            "No operational efficiency data available" },
        { "empty answers",
            [](auto &) {},
            ScreenStatus::Empty,
            ScreenStatus::Empty,
            "No profit margin data available",
            "No operational efficiency data available" },
        { "failed",
            [&](auto &s) { s.comprehensiveError = s.efficiencyError = failure; },
            ScreenStatus::Error,
            ScreenStatus::Error,
            "Error: ApiException: [SERVER_ERROR] down (HTTP 500)",
            "Error: ApiException: [SERVER_ERROR] down (HTTP 500)" },
    };
    for (const Case &c : cases) {
        CompanyEarningsState state;
        // Set in every case, so the status depends only on each case's change.
        state.hasLoadedData = true;
        c.change(state);
        const auto margins = S::profitMargins(state);
        const auto efficiency = S::operationalEfficiency(state);
        EXPECT_EQ(margins.status, int(c.margins)) << c.name;
        EXPECT_EQ(margins.message, QLatin1String(c.marginsMessage)) << c.name;
        EXPECT_EQ(efficiency.status, int(c.efficiency)) << c.name;
        EXPECT_EQ(efficiency.message, QLatin1String(c.efficiencyMessage)) << c.name;
    }
}

TEST(EarningsEfficiency, SixRowsWithTheirUnits)
{
    // Two decimals, a space and the unit; a missing value is just "N/A", with no unit.
    EXPECT_EQ(S::efficiencyText(3.14159, QStringLiteral("times")), QStringLiteral("3.14 times"));
    EXPECT_EQ(S::efficiencyText(std::nullopt, QStringLiteral("days")), QStringLiteral("N/A"));

    CompanyEarningsState state;
    FinancialMetrics metrics;
    metrics.assetTurnover = 0.85;
    metrics.daysSalesOutstanding = 42.1;
    // Expected as "-12.35 days" with two decimals. The four turnover and outstanding fields left
    // unset show "N/A".
    metrics.cashConversionCycle = -12.345;
    state.efficiencyMetrics = { metrics };
    const auto section = S::operationalEfficiency(state);
    ASSERT_EQ(section.status, int(ScreenStatus::Content));
    // Efficiency rows carry no verdict colours, unlike margins.
    EXPECT_FALSE(section.verdictColours);
    QStringList rows;
    for (const QVariant &row : section.rows)
        rows.append(row.toMap().value(QStringLiteral("label")).toString() + u'|'
            + row.toMap().value(QStringLiteral("value")).toString());
    EXPECT_EQ(rows,
        QStringList({ "Asset Turnover|0.85 times",
            "Inventory Turnover|N/A",
            "Receivables Turnover|N/A",
            "Days Sales Outstanding|42.10 days",
            "Days Inventory Outstanding|N/A",
            "Cash Conversion Cycle|-12.35 days" }));
}

namespace
{
// A holder whose return-on-equity section cannot be built.
class BrokenEquityCubit : public CompanyEarningsCubitV2
{
protected:
    // Throws only for the equity figure and defers to the base class for the others.
    EarningsComparisonSection buildComparison(ReturnFigure figure, const CompanyEarningsState &state) const override
    {
        if (figure == ReturnFigure::Equity)
            throw StateError("no equity figures");
        return CompanyEarningsCubitV2::buildComparison(figure, state);
    }
};
} // namespace

TEST(EarningsSectionFailure, ASectionThatThrowsShowsItsFailureAlone)
{
    // The crash reports are cleared by hand because this test builds the cubit without an
    // EarningsHolder.
    TestEnvironment environment;
    CrashReporter::instance().clearReports();
    BrokenEquityCubit cubit;
    cubit.toggleShowMore(QStringLiteral("roa"));
    // The thrown StateError is turned into an Error section whose message names the figure and
    // carries the error's text after "Bad state: ".
    EXPECT_EQ(cubit.returnOnEquity().status, int(ScreenStatus::Error));
    EXPECT_EQ(cubit.returnOnEquity().message,
        QStringLiteral("Could not load Return on Equity: Bad state: no equity figures"));
    // The other comparisons and tables still build normally from the empty state.
    EXPECT_EQ(cubit.returnOnAssets().message, QStringLiteral("No ROA data available"));
    EXPECT_EQ(cubit.operationalEfficiency().status, int(ScreenStatus::Empty));
    // Exactly one report is expected, although returnOnEquity is read twice above.
    ASSERT_EQ(CrashReporter::instance().reports().size(), 1u);
    EXPECT_TRUE(CrashReporter::instance().reports()[0].message.contains(QStringLiteral("no equity figures")));
    cubit.close();
}
