/*
 * Builds the Balance Sheet tab's two ratio comparison sections, liquidity and leverage, from fixed
 * per-section tables. rulesOf picks a table. For each row, cards reads the company's ratio from
 * the first latestRatios record, colours its badge through the row's health bands, assembles chart
 * bars from the company, industry, competitor and market values, and picks a verdict text. rows
 * adds the extra value lines, read from the first key-metrics record or the ratios record. section
 * turns both into variant maps for the view and builds nothing when no ratio record exists. Member
 * pointers of type Ratio let one table row name the same field in the company, average and
 * competitor records.
 */
#include "app/features/company/company_details/tabs/widgets/balance_sheet_ratio_cards.h"

#include "app/utils/environment.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/charts/core/chart_points.h"

#include <cmath>
#include <functional>

namespace BalanceSheetRatioCards
{
namespace
{
using Ratio = std::optional<double> FinancialRatios::*;

// Health bands of a card's value: green from `green`, orange from `orange`, else red (for ratios where
// less is better, green up to `green`, orange up to `orange`, else red).
struct Bands {
    bool higherIsBetter;
    double green;
    double orange;
};

// One verdict rule of a card, with the company's value a and the industry average i. A rule that names
// the industry average decides only when that average is present and above 0; a card whose rules then
// cannot decide says that there is no average to compare with.
struct Verdict {
    // When true, the rule is skipped unless the industry average is present and above 0. Rules
    // that don't name the industry still receive the industry value, or 0, as i and simply ignore
    // it.
    bool namesIndustry;
    std::function<bool(double a, double i)> holds;
    const char *text;
};

// One row of a section table. ratio names the field read from the company record and from both
// averages. Competitor values instead use the field of whichever row competitorRatio selects by
// match.
struct RatioCardRule {
    const char *title;
    const char *match; // a competitor's ratio is looked up by this part of the card's title
    Ratio ratio;
    const char *description;
    Bands bands;
    // Tried in order, and the first whose holds returns true supplies the text; an empty list
    // gives the card no verdict at all.
    std::vector<Verdict> verdicts;
};

// logName appears only in the bar-building log header; intro is handed to the view as the
// section's introduction.
struct SectionRule {
    const char *intro;
    const char *logName;
    std::vector<RatioCardRule> cards;
};

// Both tables are function-local statics, built once on the first call and returned by reference
// for the rest of the program. Any section other than Liquidity gets the leverage table.
const SectionRule &rulesOf(Section section)
{
    // Current Ratio example: at 1.5 with an industry average of 1.0, 1.5 < 1.0 fails, 1.5 < 0.8
    // fails and 1.5 > 1.2 holds, so the above-average text wins. With no industry average only the
    // first rule can be tried, and verdictOf falls back to its no-average text.
    static const SectionRule liquidity {
        "Liquidity ratios measure a company's ability to meet its short-term obligations using its most liquid assets.",
        "LIQUIDITY",
        {
            { "Current Ratio",
                "Current Ratio",
                &FinancialRatios::currentRatio,
                "Current assets divided by current liabilities. Values > 1 indicate ability to cover short-term "
                "obligations.",
                { true, 2.0, 1.0 },
                {
                    { false,
                        [](double a, double) { return a < 1.0; },
                        "Current ratio below 1.0 indicates potential liquidity issues. The company may struggle to "
                        "meet short-term obligations." },
                    { true,
                        [](double a, double i) { return a < 0.8 * i; },
                        "Current ratio is below industry average, which may indicate tighter liquidity compared to "
                        "peers." },
                    { true,
                        [](double a, double i) { return a > 1.2 * i; },
                        "Current ratio is above industry average, indicating strong short-term liquidity position." },
                    { true,
                        [](double, double) { return true; },
                        "Current ratio is in line with industry average, indicating normal liquidity levels." },
                } },
            { "Quick Ratio",
                "Quick Ratio",
                &FinancialRatios::quickRatio,
                "Similar to current ratio but excludes inventory. Also known as acid-test ratio.",
                { true, 2.0, 1.0 },
                {
                    { false,
                        [](double a, double) { return a < 1.0; },
                        "Quick ratio below 1.0 suggests limited ability to cover short-term liabilities without "
                        "selling inventory." },
                    { false,
                        [](double a, double) { return a >= 1.5; },
                        "Strong quick ratio indicates excellent short-term liquidity without relying on inventory." },
                    { false,
                        [](double, double) { return true; },
                        "Quick ratio shows adequate liquidity to meet short-term obligations." },
                } },
            { "Cash Ratio",
                "Cash Ratio",
                &FinancialRatios::cashRatio,
                "Most conservative liquidity measure. Cash and equivalents divided by current liabilities.",
                { true, 1.0, 0.5 },
                {
                    { false,
                        [](double a, double) { return a < 0.5; },
                        "Low cash ratio indicates limited cash reserves relative to current liabilities." },
                    { false,
                        [](double a, double) { return a >= 1.0; },
                        "High cash ratio shows strong cash position to cover all current liabilities." },
                    { false,
                        [](double, double) { return true; },
                        "Cash ratio indicates moderate cash reserves for short-term needs." },
                } },
            { "Operating Cash Flow Ratio",
                "Operating Cash Flow Ratio",
                &FinancialRatios::operatingCashFlowRatio,
                "Operating cash flow divided by current liabilities. Shows ability to pay debts from operations.",
                { true, 1.0, 0.5 },
                {} },
        },
    };
    // Row order matters to competitorRatio: the title "Debt to Equity Ratio" also contains the
    // Equity Ratio row's match, so Debt to Equity must be listed first to keep its own field. Debt
    // to Assets example: 0.45 fails > 0.6, then holds >= 0.3, giving the moderate text.
    static const SectionRule leverage {
        "Leverage and solvency metrics assess a company's long-term financial stability and its ability to meet "
        "debt obligations.",
        "LEVERAGE",
        {
            { "Debt to Equity Ratio",
                "Debt to Equity",
                &FinancialRatios::debtToEquity,
                "Total debt divided by shareholders' equity. Lower values indicate less financial risk.",
                { false, 0.5, 1.0 },
                {
                    { false,
                        [](double a, double) { return a > 2.0; },
                        "High debt-to-equity ratio indicates significant leverage. The company relies heavily on debt "
                        "financing." },
                    { true,
                        [](double a, double i) { return a > 1.2 * i; },
                        "Debt-to-equity ratio is above industry average, indicating higher leverage than peers." },
                    { true,
                        [](double a, double i) { return a < 0.8 * i; },
                        "Debt-to-equity ratio is below industry average, indicating conservative capital structure." },
                    { true,
                        [](double, double) { return true; },
                        "Debt-to-equity ratio is in line with industry average, indicating typical leverage levels." },
                } },
            { "Debt to Assets Ratio",
                "Debt to Assets",
                &FinancialRatios::debtToAssets,
                "Total debt as a percentage of total assets. Shows proportion of assets financed by debt.",
                { false, 0.5, 1.0 },
                {
                    { false,
                        [](double a, double) { return a > 0.6; },
                        "High debt-to-assets ratio indicates most assets are financed through debt, which may pose "
                        "risk." },
                    { false,
                        [](double a, double) { return a >= 0.3; },
                        "Debt-to-assets ratio shows moderate debt usage in financing company assets." },
                    { false,
                        [](double, double) { return true; },
                        "Low debt-to-assets ratio indicates conservative financing with limited debt exposure." },
                } },
            { "Interest Coverage Ratio",
                "Interest Coverage",
                &FinancialRatios::interestCoverage,
                "EBIT divided by interest expense. Higher values indicate better ability to service debt.",
                { true, 3.0, 1.5 },
                {
                    { false,
                        [](double a, double) { return a < 1.5; },
                        "Low interest coverage ratio indicates potential difficulty in servicing debt obligations." },
                    { false,
                        [](double a, double) { return a > 5.0; },
                        "Strong interest coverage ratio shows excellent ability to meet interest payments." },
                    { false,
                        [](double, double) { return true; },
                        "Interest coverage ratio indicates adequate earnings to service debt obligations." },
                } },
            { "Equity Ratio",
                "Equity Ratio",
                &FinancialRatios::equityRatio,
                "Total equity divided by total assets. Higher values indicate less financial leverage.",
                { true, 0.5, 0.3 },
                {} },
        },
    };
    return section == Section::Liquidity ? liquidity : leverage;
}

// Bounds are inclusive on both sides. For Current Ratio {true, 2.0, 1.0}, 2.0 is green, 1.5 orange
// and 0.9 red. For Debt to Equity {false, 0.5, 1.0}, 0.5 is green, 0.7 orange and 1.2 red.
QColor healthColor(const Bands &bands, double v)
{
    if (bands.higherIsBetter)
        return v >= bands.green ? ChartColors::green : v >= bands.orange ? ChartColors::orange : ChartColors::red;
    return v <= bands.green ? ChartColors::green : v <= bands.orange ? ChartColors::orange : ChartColors::red;
}

// An absent average record and an absent field within it both give nullopt.
std::optional<double> ratioOf(const std::optional<FinancialRatios> &record, Ratio ratio)
{
    return record ? (*record).*ratio : std::nullopt;
}

// Only the front record is treated as the latest. An absent or empty list gives nullptr, which
// callers read as no company data.
const FinancialRatios *first(const std::optional<std::vector<FinancialRatios>> &list)
{
    return list && !list->empty() ? &list->front() : nullptr;
}

// The ratio of the first rule of the section whose match is part of the title.
Ratio competitorRatio(const SectionRule &rules, const QString &title)
{
    // Rows are searched in table order and the first match wins, so a title containing another
    // row's match text depends on row order. No match returns nullptr, and barsOf then adds no
    // competitor bars.
    for (const RatioCardRule &rule : rules.cards) {
        if (title.contains(QLatin1String(rule.match)))
            return rule.ratio;
    }
    return nullptr;
}

// Bars come in a fixed order: company, industry average, up to five competitors, then market
// average. Example: a company value and a positive industry average with no competitor data give
// two bars, so a positive market average is added as a third. With two competitor bars there would
// already be four, and the market is left out.
QVariantList barsOf(const SectionRule &rules,
    const RatioCardRule &rule,
    std::optional<double> value,
    double market,
    double industry,
    const BalanceSheetRatioInputs &inputs)
{
    const AppLog &log = Environment::instance().appLog();
    const QString title = QLatin1String(rule.title);
    log.d(QStringLiteral("=== %1 CHART: Building ").arg(QLatin1String(rules.logName)) + title + QStringLiteral(" ==="));
    log.d(QStringLiteral("Available competitors: ") + QString::number(inputs.competitors.size()));
    log.d(QStringLiteral("Competitor ratios count: ") + QString::number(inputs.competitorRatios.size()));
    QVariantList bars;
    // An absent company ratio gets no bar: it is no data, not 0.
    if (value)
        bars.append(ChartPoints::barMap(inputs.ticker, *value));
    // The industry bar needs a positive average, while the company bar appears for any present
    // value, including 0 or a negative one.
    if (industry > 0)
        bars.append(ChartPoints::barMap(QStringLiteral("Industry Avg"), industry));
    const Ratio lookup = competitorRatio(rules, title);
    // Only the first five competitors in input order are examined; any of them skipped below is
    // not replaced by a later competitor.
    const size_t considered = std::min<size_t>(inputs.competitors.size(), 5);
    for (size_t index = 0; index < considered; ++index) {
        const QString &ticker = inputs.competitors[index]->ticker;
        log.d(QStringLiteral("Processing competitor: ") + ticker);
        // A competitor's ratios are keyed by its ticker, and only the front record of its list is
        // read; a missing key or an empty list skips it.
        const auto found = inputs.competitorRatios.find(ticker);
        if (found == inputs.competitorRatios.end() || found->second.empty()) {
            log.d(QStringLiteral("No ratios found for competitor ") + ticker);
            continue;
        }
        const std::optional<double> ratio = lookup ? found->second.front().*lookup : std::nullopt;
        if (!ratio) {
            log.d(QStringLiteral("No ratio data found for competitor ") + ticker);
            continue;
        }
        log.d(QStringLiteral("Competitor ") + ticker + QStringLiteral(" - ") + title + QStringLiteral(" value: ")
            + NumberFormat::qShortest(*ratio));
        // A zero or negative competitor ratio is still logged but gets no bar.
        if (*ratio > 0) {
            bars.append(ChartPoints::barMap(ticker, *ratio));
            log.d(QStringLiteral("Added competitor ") + ticker + QStringLiteral(" to chart data"));
        }
    }
    // The market bar only pads out a sparse chart: it needs fewer than three bars so far and a
    // positive average. An absent market average arrives here as 0 through value_or in cards.
    if (bars.size() < 3 && market > 0)
        bars.append(ChartPoints::barMap(QStringLiteral("Market Avg"), market));
    log.d(QStringLiteral("=== BAR CHART DATA for ") + title + QStringLiteral(" ==="));
    log.d(QStringLiteral("Data count: ") + QString::number(bars.size()));
    for (qsizetype index = 0; index < bars.size(); ++index) {
        const QVariantMap entry = bars[index].toMap();
        log.d(QStringLiteral("Bar %1: {name: %2, value: %3}")
                  .arg(index)
                  .arg(entry.value(QStringLiteral("name")).toString(),
                      NumberFormat::qShortest(entry.value(QStringLiteral("value")).toDouble())));
    }
    return bars;
}

// No company value or no verdict rules gives no verdict. Example for Debt to Equity at 1.0 with
// industry 0.5: 1.0 > 2.0 fails and 1.0 > 0.6 holds, giving the above-average text. Cards whose
// last rule always holds, such as Quick Ratio, never reach the fallback.
std::optional<QString> verdictOf(const RatioCardRule &rule, std::optional<double> value, std::optional<double> industry)
{
    if (!value || rule.verdicts.empty())
        return std::nullopt;
    // An industry average of 0 or below counts as absent, matching the rule for the industry bar
    // in barsOf.
    const bool hasIndustry = industry && *industry > 0;
    for (const Verdict &verdict : rule.verdicts) {
        if (verdict.namesIndustry && !hasIndustry)
            continue;
        if (verdict.holds(*value, industry.value_or(0)))
            return QString::fromUtf8(verdict.text);
    }
    // Only a comparison with the industry could decide, and there is no industry average: say so rather
    // than compare with one that is not there.
    return QStringLiteral("No industry average is available to compare this ratio with.");
}

QString twoDecimals(double value)
{
    return NumberFormat::qFixed(value, 2);
}

// A missing value shows "N/A" in grey whatever colour was passed, so callers may compute the
// colour from a defaulted value. Currency values go through currency; all others get two decimals.
Row ratioRow(
    const QString &label, const QString &description, std::optional<double> value, bool isCurrency, QColor color)
{
    return { label,
        !value           ? QStringLiteral("N/A")
            : isCurrency ? currency(*value)
                         : twoDecimals(*value),
        value ? color : ChartColors::grey,
        description };
}

// hasVerdict is sent separately because an absent verdict becomes an empty string in "verdict".
QVariantMap cardMap(const Card &card)
{
    return { { QStringLiteral("title"), card.title },
        { QStringLiteral("description"), card.description },
        { QStringLiteral("badgeText"), card.badgeText },
        { QStringLiteral("badgeColor"), card.badgeColor },
        { QStringLiteral("bars"), card.bars },
        { QStringLiteral("hasVerdict"), card.verdict.has_value() },
        { QStringLiteral("verdict"), card.verdict.value_or(QString()) } };
}

QVariantMap rowMap(const Row &ratioRow)
{
    return { { QStringLiteral("label"), ratioRow.label },
        { QStringLiteral("valueText"), ratioRow.valueText },
        { QStringLiteral("valueColor"), ratioRow.valueColor },
        { QStringLiteral("description"), ratioRow.description } };
}
} // namespace

// signbit together with amount != 0 keeps -0.0 from showing a minus sign. The magnitude is then
// grouped with two decimals after the sign, so -1234.56 becomes "-$1,234.56".
QString currency(double amount)
{
    return (std::signbit(amount) && amount != 0 ? QStringLiteral("-$") : QStringLiteral("$"))
        + NumberFormat::qGrouped(std::fabs(amount), 2);
}

// One card per table row in table order, which is four per section. Without a company record every
// value is absent: badges read "N/A" in grey and verdicts are empty, but the bars may still hold
// industry, competitor and market entries.
std::vector<Card> cards(Section section, const BalanceSheetRatioInputs &inputs)
{
    const SectionRule &rules = rulesOf(section);
    const FinancialRatios *company = first(inputs.latestRatios);
    std::vector<Card> cards;
    for (const RatioCardRule &rule : rules.cards) {
        const std::optional<double> value = company ? company->*rule.ratio : std::nullopt;
        const std::optional<double> industry = ratioOf(inputs.industryAverageRatios, rule.ratio);
        // An absent market average becomes 0, which barsOf reads as no market bar.
        const double market = ratioOf(inputs.marketAverageRatios, rule.ratio).value_or(0);
        cards.push_back({ QLatin1String(rule.title),
            QLatin1String(rule.description),
            value,
            value ? twoDecimals(*value) : QStringLiteral("N/A"),
            value ? healthColor(rule.bands, *value) : ChartColors::grey,
            barsOf(rules, rule, value, market, industry.value_or(0), inputs),
            verdictOf(rule, value, industry) });
    }
    return cards;
}

// Liquidity returns one Working Capital row. Leverage returns a debt-to-capitalization row and a
// tangible book value row. Metrics come only from the first latestKeyMetrics record.
std::vector<Row> rows(Section section, const BalanceSheetRatioInputs &inputs)
{
    // Copies the front record so the metric helper can read fields from it; an absent or empty
    // list leaves every metric absent.
    const std::optional<FinancialMetrics> metrics = inputs.latestKeyMetrics && !inputs.latestKeyMetrics->empty()
        ? std::optional(inputs.latestKeyMetrics->front())
        : std::nullopt;
    const auto metric
        = [&](std::optional<double> FinancialMetrics::*field) { return metrics ? (*metrics).*field : std::nullopt; };
    if (section == Section::Liquidity) {
        // An absent working capital compares false against 0.0 and so picks red, but ratioRow then
        // shows it grey as "N/A". A value of exactly 0 is red.
        const std::optional<double> workingCapital = metric(&FinancialMetrics::workingCapital);
        return { ratioRow(QStringLiteral("Working Capital"),
            QStringLiteral("Current assets minus current liabilities. Positive values indicate financial health."),
            workingCapital,
            true,
            workingCapital > 0.0 ? ChartColors::green : ChartColors::red) };
    }
    const FinancialRatios *company = first(inputs.latestRatios);
    const std::optional<double> debtToCapital = company ? company->debtToCapital : std::nullopt;
    // Defaulting to 0 only feeds the colour choice, which ratioRow replaces with grey when the
    // value is absent. Present values use the Debt to Equity bands: 0.5 or below is green, up to
    // 1.0 orange, above that red.
    const double d = debtToCapital.value_or(0);
    return {
        ratioRow(QStringLiteral("Long-term Debt to Capitalization"),
            QStringLiteral("Long-term debt as a percentage of total capitalization."),
            debtToCapital,
            false,
            d <= 0.5       ? ChartColors::green
                : d <= 1.0 ? ChartColors::orange
                           : ChartColors::red),
        // The theme's primary colour is the view's: an invalid colour asks for it.
        ratioRow(QStringLiteral("Tangible Book Value"),
            QStringLiteral("Book value minus intangible assets. Real asset value backing each share."),
            metric(&FinancialMetrics::tangibleBookValue),
            true,
            QColor()),
    };
}

// Logs the competitor loading state, then builds cards and rows only when a latest ratios record
// exists. Without one, both lists are empty and hasRatios is false, even if key metrics exist; the
// intro is always included.
QVariantMap section(Section section, const BalanceSheetRatioInputs &inputs)
{
    const AppLog &log = Environment::instance().appLog();
    log.d(QStringLiteral("Is loading competitors: ")
        + (inputs.isLoadingCompetitors ? QStringLiteral("true") : QStringLiteral("false")));
    log.d(QStringLiteral("Competitors count: ") + QString::number(inputs.competitors.size()));
    log.d(QStringLiteral("Competitor ratios count: ") + QString::number(inputs.competitorRatios.size()));
    const bool hasRatios = first(inputs.latestRatios) != nullptr;
    QVariantList cardMaps;
    QVariantList rowMaps;
    if (hasRatios) {
        for (const Card &card : cards(section, inputs))
            cardMaps.append(cardMap(card));
        for (const Row &ratioRow : rows(section, inputs))
            rowMaps.append(rowMap(ratioRow));
    }
    return { { QStringLiteral("intro"), QString::fromUtf8(rulesOf(section).intro) },
        { QStringLiteral("hasRatios"), hasRatios },
        { QStringLiteral("cards"), cardMaps },
        { QStringLiteral("rows"), rowMaps } };
}

} // namespace BalanceSheetRatioCards
