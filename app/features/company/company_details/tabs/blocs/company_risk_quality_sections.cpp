/*
 * Builds the four sections of the Risk & Quality tab from a CompanyRiskQualityState and the inputs
 * kept beside it. Each section is a RiskQualitySection whose lists hold QVariantMaps with the keys
 * QML reads. Each builder returns an Empty section with a message when its data is absent;
 * otherwise it returns a Content section with its explanatory text and its rows, cards, indicators
 * or chart points. The colour and verdict helpers at the end set the thresholds the builders use.
 * The comparison charts go through Bars, which puts the company's bar first and keeps a list only
 * when it holds more than one bar.
 */
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_sections.h"

#include "app/features/company/company_details/tabs/blocs/company_quality_scales.h"
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/feedback/screen_status.h"

#include <QDateTime>

namespace RiskQualitySections
{
namespace
{
// Only `status` and `message` are set; a Content section starts with every other field empty, and
// its builder fills them in.
RiskQualitySection riskSection(ScreenStatus status, QString message = {})
{
    RiskQualitySection section;
    section.status = int(status);
    section.message = std::move(message);
    return section;
}

// A present value is formatted with two decimals by qFixed; an absent one reads "N/A", so a row
// never shows an empty value.
QString fixedOrNone(std::optional<double> value)
{
    return value ? NumberFormat::qFixed(*value, 2) : QStringLiteral("N/A");
}

// Turns the optional F-score into an optional double, so it can feed barMap and value_or(0) like
// the Z-score; an absent score stays absent.
std::optional<double> fScore(const FinancialMetrics &metrics)
{
    return metrics.piotroskiFScore ? std::optional(double(*metrics.piotroskiFScore)) : std::nullopt;
}

// The company's bar first (0 without a score), then one per other score that is there; a list of one
// bar draws no chart.
struct Bars {
    QVariantList z, f;

    // Each score is checked on its own, so a record with only an F-score adds an F bar but no Z
    // bar, and the two lists can differ in length.
    void add(const QString &name, const FinancialMetrics &metrics)
    {
        if (metrics.altmanZScore)
            z.append(ChartPoints::barMap(name, *metrics.altmanZScore));
        if (const std::optional<double> score = fScore(metrics))
            f.append(ChartPoints::barMap(name, *score));
    }
    // A list holding only the company's bar becomes an empty list, which tells QML to draw no
    // chart for that score; the other score's chart can still show.
    QVariantMap comparison(const char *title, const char *zText, const char *fText) const
    {
        return { { QStringLiteral("title"), QString::fromUtf8(title) },
            { QStringLiteral("zBars"), z.size() > 1 ? z : QVariantList() },
            { QStringLiteral("fBars"), f.size() > 1 ? f : QVariantList() },
            { QStringLiteral("zText"), QString::fromUtf8(zText) },
            { QStringLiteral("fText"), QString::fromUtf8(fText) } };
    }
    // True once either list has a bar beyond the company's own.
    bool hasChart() const { return z.size() > 1 || f.size() > 1; }
};

// Each list starts with exactly one bar, the company's, so a chart appears only after an average
// or competitor adds a second bar to that list.
Bars companyBars(const QString &ticker, const FinancialMetrics &latest)
{
    return { { ChartPoints::barMap(ticker, latest.altmanZScore.value_or(0)) },
        { ChartPoints::barMap(ticker, fScore(latest).value_or(0)) } };
}

// The score text comes preformatted, and the verdict supplies both the colour and the status word,
// so they always match the same scale.
QVariantMap scoreRow(
    const char *label, const QString &score, const CompanyQualityScales::Verdict &verdict, const char *description)
{
    return { { QStringLiteral("label"), QString::fromUtf8(label) },
        { QStringLiteral("score"), score },
        { QStringLiteral("colour"), verdict.colour },
        { QStringLiteral("status"), verdict.status },
        { QStringLiteral("description"), QString::fromUtf8(description) } };
}

// The key is "valueColor", unlike the "colour" key in scoreRow and the cards; the QML for
// indicators and risk rows reads it under that name.
QVariantMap figureRow(const QString &label, const QString &value, const QColor &colour, const char *description)
{
    return { { QStringLiteral("label"), label },
        { QStringLiteral("value"), value },
        { QStringLiteral("valueColor"), colour },
        { QStringLiteral("description"), QString::fromUtf8(description) } };
}
} // namespace

// Only the latest record feeds the rows, the comparison and the indicators; older records are used
// only by history().
RiskQualitySection qualityScores(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs)
{
    if (state.financialMetrics.isEmpty())
        return riskSection(ScreenStatus::Empty, QStringLiteral("No quality score data available"));
    // Safe after the isEmpty check above; the state keeps the latest record first.
    const FinancialMetrics &latest = state.financialMetrics.front();
    RiskQualitySection section = riskSection(ScreenStatus::Content);
    section.text = QStringLiteral("Financial quality scores help assess the overall financial health and quality of "
                                  "a company's earnings and balance sheet.");
    section.rows = { scoreRow("Altman Z-Score",
                         CompanyQualityScales::zScoreText(latest.altmanZScore),
                         CompanyQualityScales::altman(latest.altmanZScore),
                         "Bankruptcy prediction"),
        scoreRow("Piotroski F-Score",
            CompanyQualityScales::fScoreText(latest.piotroskiFScore),
            CompanyQualityScales::piotroski(latest.piotroskiFScore),
            "Financial strength (0-9)") };

    // Only the market or sector average opens the comparison; its title stands only over a chart.
    if (inputs.marketAverage || inputs.sectorAverage) {
        // The bars read company, market, industry, sector in that order. An industry average on
        // its own never opens this block, but it adds a bar once a market or sector average has.
        // For example, if only a market average with a Z-score exists, z holds 2 bars and f holds
        // 1, so only the Z chart is drawn.
        Bars bars = companyBars(inputs.ticker, latest);
        const std::pair<const char *, const std::optional<FinancialMetrics> *> averages[] = {
            { "Market", &inputs.marketAverage },
            { "Industry", &inputs.industryAverage },
            { "Sector", &inputs.sectorAverage },
        };
        for (const auto &[name, average] : averages)
            if (*average)
                bars.add(QString::fromUtf8(name), **average);
        // With no average carrying either score, `comparison` stays an empty map, so no title is
        // shown.
        if (bars.hasChart())
            section.comparison = bars.comparison("Quality Score Comparison", "", "");
    }

    // The label also chooses the colour in qualityIndicatorColour, so renaming "Accrual Ratio"
    // changes how it is coloured.
    struct Indicator {
        const char *label;
        std::optional<double> value;
        const char *description;
    };
    const Indicator indicators[] = {
        { "Earnings Quality", latest.earningsQuality, "Higher values indicate better earnings quality" },
        { "Accrual Ratio", latest.accrualRatio, "Lower values suggest higher earnings quality" },
        { "Sloan Ratio", latest.sloanRatio, "Lower values suggest better accounting quality" },
    };
    for (const Indicator &indicator : indicators) {
        const QString label = QString::fromUtf8(indicator.label);
        section.indicators.append(figureRow(label,
            fixedOrNone(indicator.value),
            qualityIndicatorColour(label, indicator.value),
            indicator.description));
    }
    return section;
}

// The section has content if either the ratios or the metrics are present, and it shows rows only
// for the parts that are there.
RiskQualitySection riskMetrics(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs)
{
    if (state.financialRatios.isEmpty() && state.financialMetrics.isEmpty())
        return riskSection(ScreenStatus::Empty, QStringLiteral("No risk metrics data available"));
    RiskQualitySection section = riskSection(ScreenStatus::Content);
    section.text = QStringLiteral("Risk metrics help identify potential financial risks and vulnerabilities in the "
                                  "company's operations and capital structure.");
    // With `amount` set, the value is written as "$" plus the compact form; otherwise it gets two
    // decimals. The colour comes from riskColour by label, so only the coverage row gets the
    // green, orange and red scale.
    const auto row = [&](const char *label, std::optional<double> value, const char *description, bool amount) {
        const QString name = QString::fromUtf8(label);
        const QString text = !value ? QStringLiteral("N/A")
            : amount                ? QString(u'$' + NumberFormat::qCompact(*value))
                                    : NumberFormat::qFixed(*value, 2);
        section.rows.append(figureRow(name, text, riskColour(name, value), description));
    };
    // The ratio rows come from the newest ratio record only.
    if (!state.financialRatios.isEmpty()) {
        const FinancialRatios &ratios = state.financialRatios.front();
        row("Debt to Equity Ratio",
            ratios.debtToEquity,
            "Total debt relative to equity - lower values indicate less leverage risk",
            false);
        row("Debt Ratio", ratios.debtToAssets, "Total debt to total assets - measures financial leverage", false);
        row("Interest Coverage Ratio", ratios.interestCoverage, "Times interest earned - higher is better", false);
    }
    if (!state.financialMetrics.isEmpty())
        row("Working Capital",
            state.financialMetrics.front().workingCapital,
            "Current assets minus current liabilities",
            true);

    // The comparison needs both the competitor list and their metrics. Without company metrics,
    // the company's bars read 0. Unlike qualityScores, the map is always set here, so it can carry
    // a title with both bar lists empty.
    if (!state.competitors.isEmpty() && !state.competitorMetrics.isEmpty()) {
        Bars bars = companyBars(
            inputs.ticker, state.financialMetrics.isEmpty() ? FinancialMetrics {} : state.financialMetrics.front());
        for (const CompanyRef &competitor : state.competitors) {
            // Competitors are matched by ticker; one with an empty ticker or no metrics entry adds
            // no bar.
            const auto found = state.competitorMetrics.constFind(competitor->ticker);
            if (!competitor->ticker.isEmpty() && found != state.competitorMetrics.constEnd())
                bars.add(competitor->ticker, *found);
        }
        section.comparison = bars.comparison("Risk Metrics vs Competitors",
            "Higher scores indicate lower bankruptcy risk",
            "Score out of 9 - higher scores indicate stronger financial position");
    }
    return section;
}

// Only an empty history makes this section Empty; an absent current volatility still gives a
// Content section, with an "N/A" grey card.
RiskQualitySection volatility(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs)
{
    if (state.historicalVolatility.isEmpty())
        return riskSection(ScreenStatus::Empty, QStringLiteral("No volatility data available"));
    RiskQualitySection section = riskSection(ScreenStatus::Content);
    section.text = QStringLiteral("Stock price volatility and beta coefficient measure the risk and sensitivity of the "
                                  "stock relative to market movements.");
    // The beta card's number comes from fixedOrNone, while the verdict supplies only its colour
    // and caption.
    const RiskVerdict beta = betaVerdict(inputs.beta);
    const RiskVerdict current = volatilityVerdict(state.currentVolatility);
    const auto card = [](const char *title, const QString &value, const QColor &colour, const QString &caption) {
        return QVariantMap { { QStringLiteral("title"), QString::fromUtf8(title) },
            { QStringLiteral("value"), value },
            { QStringLiteral("colour"), colour },
            { QStringLiteral("caption"), caption } };
    };
    section.cards = { card("Beta", fixedOrNone(inputs.beta), beta.colour, beta.text),
        card("30-Day Volatility", current.text, current.colour, QStringLiteral("Annualized standard deviation")) };
    // Each point's month becomes a UTC QDateTime, and its value is given in per cent, e.g. 0.25
    // becomes 25.
    for (const CompanyVolatility::Point &point : state.historicalVolatility)
        section.chartData.append(QVariantMap {
            { QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(point.month.millisecondsSinceEpoch(), Qt::UTC) },
            { QStringLiteral("value"), CompanyTabTexts::percent(point.value) },
            { QStringLiteral("name"), QStringLiteral("Volatility") } });
    return section;
}

// A trend needs at least two records. Up to four rows are shown: with six records they read
// "Latest", "Period 2", "Period 3", "Period 4".
RiskQualitySection history(const CompanyRiskQualityState &state)
{
    if (state.financialMetrics.size() < 2)
        return riskSection(
            ScreenStatus::Empty, QStringLiteral("Insufficient historical data for quality score trends"));
    RiskQualitySection section = riskSection(ScreenStatus::Content);
    section.text
        = QStringLiteral("Historical trend analysis shows the financial health trajectory over recent periods.");
    for (qsizetype i = 0; i < std::min<qsizetype>(4, state.financialMetrics.size()); ++i) {
        const FinancialMetrics &record = state.financialMetrics[i];
        section.rows.append(QVariantMap {
            { QStringLiteral("period"), i == 0 ? QStringLiteral("Latest") : QStringLiteral("Period %1").arg(i + 1) },
            { QStringLiteral("z"), CompanyQualityScales::zScoreText(record.altmanZScore) },
            { QStringLiteral("zColour"), CompanyQualityScales::altman(record.altmanZScore).colour },
            { QStringLiteral("f"), CompanyQualityScales::fScoreText(record.piotroskiFScore) },
            { QStringLiteral("fColour"), CompanyQualityScales::piotroski(record.piotroskiFScore).colour } });
    }
    return section;
}

// The label is matched by substring. For a coverage row, 3.0 is orange because it is not above 3,
// 1.6 is orange, and 1.5 is red.
QColor riskColour(const QString &label, std::optional<double> value)
{
    if (!value)
        return ChartColors::grey;
    if (!label.contains(u"Coverage"))
        return ChartColors::blue;
    if (*value > 3.0)
        return ChartColors::green;
    if (*value > 1.5)
        return ChartColors::orange;
    return ChartColors::red;
}

// The bound is strict: 0.049 is green and 0.05 is orange.
QColor qualityIndicatorColour(const QString &label, std::optional<double> value)
{
    if (!value)
        return ChartColors::grey;
    if (!label.contains(u"Accrual"))
        return ChartColors::blue;
    return *value < 0.05 ? ChartColors::green : ChartColors::orange;
}

// Colour and text use different bands. For example, 0.6 is orange with "Low market sensitivity",
// 1.3 is orange with "High market sensitivity", and 1.6 is red with "High market sensitivity".
RiskVerdict betaVerdict(std::optional<double> beta)
{
    if (!beta)
        return { QStringLiteral("Market sensitivity unknown"), ChartColors::grey };
    const double b = *beta;
    const QColor colour = b >= 0.8 && b <= 1.2 ? ChartColors::green
        : (b >= 0.5 && b <= 1.5)               ? ChartColors::orange
                                               : ChartColors::red;
    const QString text = b < 0.8 ? QStringLiteral("Low market sensitivity")
        : b <= 1.2               ? QStringLiteral("Moves with market")
                                 : QStringLiteral("High market sensitivity");
    return { text, colour };
}

// Example: 0.3 is not below 0.2 but is below 0.35, so it is orange with the text "30.00%".
RiskVerdict volatilityVerdict(std::optional<double> volatility)
{
    if (!volatility)
        return { QStringLiteral("N/A"), ChartColors::grey };
    const QColor colour = *volatility < 0.2 ? ChartColors::green
        : *volatility < 0.35                ? ChartColors::orange
                                            : ChartColors::red;
    return { NumberFormat::qFixed(CompanyTabTexts::percent(*volatility), 2) + u'%', colour };
}

} // namespace RiskQualitySections
