/*
 * Checks the pure builders in RiskQualitySections, which turn a CompanyRiskQualityState and a set
 * of inputs into display sections, and the threshold functions that colour and caption each value.
 * Each builder returns a RiskQualitySection whose cards, rows, chart data and comparison are
 * QVariant maps, so the tests read them back by string key through small column helpers. The cases
 * pin values on both sides of each threshold, the empty-state messages, and which companies or
 * averages earn a bar in the comparison charts.
 */
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_sections.h"

#include "app/core/clock.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace RiskQualitySections;

namespace
{
// Metrics with only the two quality scores set; every other field keeps its default.
FinancialMetrics scores(std::optional<double> z, std::optional<int64_t> f)
{
    FinancialMetrics metrics;
    metrics.altmanZScore = z;
    metrics.piotroskiFScore = f;
    return metrics;
}

// Reads one key from each row map as a string; a row without that key yields an empty string.
QStringList riskQualitySectionsColumn(const QVariantList &rows, const char *key)
{
    QStringList values;
    for (const QVariant &row : rows)
        values.append(row.toMap().value(QString::fromUtf8(key)).toString());
    return values;
}

// The bar list sits under the given key of the comparison map; an absent key yields an empty list
// and no names.
QStringList barNames(const RiskQualitySection &section, const char *bars)
{
    return riskQualitySectionsColumn(section.comparison.value(QString::fromUtf8(bars)).toList(), "name");
}

// The ticker doubles as id and name; an empty string gives a competitor without a ticker.
CompanyRef riskQualitySectionsCompany(const char *ticker)
{
    const QString t = QString::fromUtf8(ticker);
    return std::make_shared<const Company>(t, Clock::now(), Clock::now(), t, t);
}
} // namespace

TEST(RiskQualitySections, RiskAndIndicatorColoursFollowTheirLabels)
{
    // Each pair straddles a boundary. Interest coverage above 3 is green, above 1.5 up to 3
    // orange, and 1.5 or below red. A missing value is grey, and debt to equity is blue even at 9.
    const struct {
        const char *label;
        std::optional<double> value;
        QColor colour;
    } risk[] = {
        { "Interest Coverage Ratio", 3.01, ChartColors::green },
        { "Interest Coverage Ratio", 3.0, ChartColors::orange },
        { "Interest Coverage Ratio", 1.51, ChartColors::orange },
        { "Interest Coverage Ratio", 1.5, ChartColors::red },
        { "Interest Coverage Ratio", std::nullopt, ChartColors::grey },
        { "Debt to Equity Ratio", 9.0, ChartColors::blue },
        { "Debt to Equity Ratio", std::nullopt, ChartColors::grey },
    };
    for (const auto &c : risk)
        EXPECT_EQ(riskColour(QString::fromUtf8(c.label), c.value), c.colour) << c.label << " " << c.value.value_or(-1);
    // The accrual ratio turns orange at 0.05 and is green just below it; earnings quality is blue
    // at 0.01.
    const struct {
        const char *label;
        std::optional<double> value;
        QColor colour;
    } indicators[] = {
        { "Accrual Ratio", 0.05, ChartColors::orange },
        { "Accrual Ratio", 0.049, ChartColors::green },
        { "Earnings Quality", 0.01, ChartColors::blue },
        { "Sloan Ratio", std::nullopt, ChartColors::grey },
    };
    for (const auto &c : indicators)
        EXPECT_EQ(qualityIndicatorColour(QString::fromUtf8(c.label), c.value), c.colour) << c.label;
}

TEST(RiskQualitySections, BetaAndVolatilityVerdicts)
{
    // Beta bands: below 0.5 is red and 0.5 to under 0.8 orange, both low sensitivity. 0.8 through
    // 1.2 is green. Above 1.2 through 1.5 is orange and above 1.5 red, both high. Missing is grey
    // and unknown.
    const struct {
        std::optional<double> beta;
        QColor colour;
        const char *caption;
    } betas[] = {
        { 0.49, ChartColors::red, "Low market sensitivity" },
        { 0.5, ChartColors::orange, "Low market sensitivity" },
        { 0.79, ChartColors::orange, "Low market sensitivity" },
        { 0.8, ChartColors::green, "Moves with market" },
        { 1.2, ChartColors::green, "Moves with market" },
        { 1.21, ChartColors::orange, "High market sensitivity" },
        { 1.5, ChartColors::orange, "High market sensitivity" },
        { 1.51, ChartColors::red, "High market sensitivity" },
        { std::nullopt, ChartColors::grey, "Market sensitivity unknown" },
    };
    for (const auto &c : betas) {
        EXPECT_EQ(betaVerdict(c.beta).colour, c.colour) << c.beta.value_or(-1);
        EXPECT_EQ(betaVerdict(c.beta).text, QString::fromUtf8(c.caption)) << c.beta.value_or(-1);
    }
    // Volatility is shown as a percentage with two decimals, so 0.3499 reads 34.99%. Below 0.2 is
    // green, 0.2 to under 0.35 orange, and 0.35 or above red.
    const struct {
        std::optional<double> volatility;
        const char *text;
        QColor colour;
    } volatilities[] = {
        { 0.199, "19.90%", ChartColors::green },
        { 0.2, "20.00%", ChartColors::orange },
        { 0.3499, "34.99%", ChartColors::orange },
        { 0.35, "35.00%", ChartColors::red },
        { std::nullopt, "N/A", ChartColors::grey },
    };
    for (const auto &c : volatilities) {
        EXPECT_EQ(volatilityVerdict(c.volatility).text, QString::fromUtf8(c.text));
        EXPECT_EQ(volatilityVerdict(c.volatility).colour, c.colour) << c.text;
    }
}

TEST(RiskQualitySections, VolatilityCardsAndChartInPerCent)
{
    CompanyRiskQualityState state;
    // An empty state yields only the empty message.
    EXPECT_EQ(volatility(state, {}).message, QStringLiteral("No volatility data available"));

    state.historicalVolatility = { { DateTime::utc(2026, 1, 1), 0.25 }, { DateTime::utc(2026, 2, 1), 0.199 } };
    state.currentVolatility = 0.199;
    // Without a beta the first card reads N/A, and the second card is current volatility. Chart
    // points are scaled to per cent, so 0.25 becomes 25.0.
    const RiskQualitySection section = volatility(state, { .ticker = QStringLiteral("ACME"), .beta = std::nullopt });
    EXPECT_EQ(riskQualitySectionsColumn(section.cards, "value"),
        QStringList({ QStringLiteral("N/A"), QStringLiteral("19.90%") }));
    EXPECT_EQ(riskQualitySectionsColumn(section.cards, "caption"),
        QStringList({ QStringLiteral("Market sensitivity unknown"), QStringLiteral("Annualized standard deviation") }));
    ASSERT_EQ(section.chartData.size(), 2);
    EXPECT_EQ(section.chartData[0].toMap().value(QStringLiteral("value")).toDouble(), 25.0);
}

TEST(RiskQualitySections, QualityComparisonNeedsAChart)
{
    CompanyRiskQualityState state;
    state.financialMetrics = { scores(std::nullopt, 6) };
    const RiskQualityInputs withoutScores {
        .ticker = QStringLiteral("ACME"), .marketAverage = FinancialMetrics {}, .sectorAverage = FinancialMetrics {}
    };
    // Averages with return figures only stand over nothing: no title either.
    EXPECT_TRUE(qualityScores(state, withoutScores).comparison.isEmpty());
    // An industry average alone does not open it.
    EXPECT_TRUE(qualityScores(state, { .ticker = QStringLiteral("ACME"), .industryAverage = scores(2.5, 5) })
                    .comparison.isEmpty());

    // Market and industry carry a Z score and sector does not, so sector gets no bar, and ACME's
    // missing Z appears as 0. No average carries an F score and the F bars are empty, ACME's own 6
    // included.
    const RiskQualityInputs averages { .ticker = QStringLiteral("ACME"),
        .marketAverage = scores(2.0, std::nullopt),
        .sectorAverage = scores(std::nullopt, std::nullopt),
        .industryAverage = scores(4.0, std::nullopt) };
    const RiskQualitySection section = qualityScores(state, averages);
    EXPECT_EQ(section.comparison.value(QStringLiteral("title")), QStringLiteral("Quality Score Comparison"));
    EXPECT_EQ(barNames(section, "zBars"),
        QStringList({ QStringLiteral("ACME"), QStringLiteral("Market"), QStringLiteral("Industry") }));
    EXPECT_EQ(riskQualitySectionsColumn(section.comparison.value(QStringLiteral("zBars")).toList(), "value"),
        QStringList({ QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4") }));
    EXPECT_TRUE(barNames(section, "fBars").isEmpty());
    // All three quality indicators read N/A, since scores sets no indicator fields.
    EXPECT_EQ(riskQualitySectionsColumn(section.indicators, "value"), QStringList(3, QStringLiteral("N/A")));
}

TEST(RiskQualitySections, RiskRowsAndCompetitorBars)
{
    CompanyRiskQualityState state;
    // An empty state gives only the message.
    EXPECT_EQ(riskMetrics(state, {}).message, QStringLiteral("No risk metrics data available"));

    FinancialMetrics latest = scores(2.2, 7);
    latest.workingCapital = 1.5e9;
    state.financialMetrics = { latest };
    // With working capital the only risk field set, one row appears, formatted as $1.5B. There is
    // no comparison without competitors.
    RiskQualitySection section = riskMetrics(state, { .ticker = QStringLiteral("ACME") });
    EXPECT_EQ(riskQualitySectionsColumn(section.rows, "label"), QStringList(QStringLiteral("Working Capital")));
    EXPECT_EQ(riskQualitySectionsColumn(section.rows, "value"), QStringList(QStringLiteral("$1.5B")));
    EXPECT_TRUE(section.comparison.isEmpty());

    FinancialRatios ratios;
    ratios.interestCoverage = 3.0;
    state.financialRatios = { ratios };
    state.competitors
        = { riskQualitySectionsCompany("BETA"), riskQualitySectionsCompany("GAMA"), riskQualitySectionsCompany("") };
    state.competitorMetrics
        = { { QStringLiteral("BETA"), scores(std::nullopt, 5) }, { QStringLiteral("GAMA"), scores(1.1, 8) } };
    // With a ratio and competitors added, rows become N/A, N/A, 3.00 and $1.5B; coverage of
    // exactly 3.0 is orange. BETA lacks a Z score and drops from the Z bars, and GAMA appears in
    // both. The competitor with an empty ticker has no metrics entry and appears in neither.
    section = riskMetrics(state, { .ticker = QStringLiteral("ACME") });
    EXPECT_EQ(riskQualitySectionsColumn(section.rows, "value"),
        QStringList({ QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("3.00"), QStringLiteral("$1.5B") }));
    EXPECT_EQ(section.rows[2].toMap().value(QStringLiteral("valueColor")).value<QColor>(), ChartColors::orange);
    EXPECT_EQ(barNames(section, "zBars"), QStringList({ QStringLiteral("ACME"), QStringLiteral("GAMA") }));
    EXPECT_EQ(barNames(section, "fBars"),
        QStringList({ QStringLiteral("ACME"), QStringLiteral("BETA"), QStringLiteral("GAMA") }));
}

TEST(RiskQualitySections, HistoryShowsTheFirstFourRecords)
{
    CompanyRiskQualityState state;
    state.financialMetrics = { scores(3.5, 8) };
    // One record is not enough for trends.
    EXPECT_EQ(history(state).message, QStringLiteral("Insufficient historical data for quality score trends"));

    state.financialMetrics = {
        scores(3.5, 8), scores(1.8, 3), scores(2.5, 6), scores(std::nullopt, std::nullopt), scores(1, 1), scores(1, 1)
    };
    // Six records, but only the first four appear. The first row is labelled Latest and a missing
    // Z reads N/A. Row two's Z of 1.8 is red, and row three's F of 6 is light green.
    const RiskQualitySection section = history(state);
    EXPECT_EQ(riskQualitySectionsColumn(section.rows, "period"),
        QStringList({ QStringLiteral("Latest"),
            QStringLiteral("Period 2"),
            QStringLiteral("Period 3"),
            QStringLiteral("Period 4") }));
    EXPECT_EQ(riskQualitySectionsColumn(section.rows, "z"),
        QStringList({ QStringLiteral("3.50"), QStringLiteral("1.80"), QStringLiteral("2.50"), QStringLiteral("N/A") }));
    EXPECT_EQ(section.rows[1].toMap().value(QStringLiteral("zColour")).value<QColor>(), ChartColors::red);
    EXPECT_EQ(section.rows[2].toMap().value(QStringLiteral("fColour")).value<QColor>(), ChartColors::lightGreen);
}
