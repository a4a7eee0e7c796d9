/*
 * Turns a CompanyEarningsState into what the Earnings tab shows: three comparison sections, one
 * for each ReturnFigure, and two table sections for profit margins and operational efficiency.
 * Each builder checks for loading, then for an error, then for missing data, and returns a message
 * section with the matching ScreenStatus before it builds any content. A comparison section reads
 * one return figure from the company, industry, sector and market records, runs each through
 * percent, and takes a verdict from the company and sector values. The explanation is short or
 * full depending on the figure's showMore key in the state. The table sections walk constexpr row
 * tables of member pointers, so adding a row means adding one table entry.
 */
#include "app/features/company/company_details/tabs/blocs/company_earnings_sections.h"

#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cmath>

namespace EarningsSections
{
namespace
{
using CompanyTabTexts::richText;
using CompanyTabTexts::Style;
// The collapsed and open forms both start with the same bold name. The collapsed one cuts the
// first sentence short with an ellipsis. The open one adds the formula and the guidance
// paragraphs.
QString returnOnEquityText(bool open)
{
    // The tab shows this short form until the "roe" key in showMore is true.
    if (!open)
        return richText({ { Style::Bold, "Return on equity (ROE) " },
            { Style::Plain,
                "is a key financial ratio used to measure a company's profitability in relation to the equity held "
                "by its shareholders. ..." } });
    return richText({
        { Style::Bold, "Return on equity (ROE) " },
        { Style::Plain,
            "is a key financial ratio used to measure a company's profitability in relation to the equity held by "
            "its shareholders. It is calculated by dividing net income by shareholders' equity. The formula for ROE "
            "is:",
            2 },
        { Style::Formula, "ROE = Net Income / Shareholders\u2032 Equity \u00d7 100%", 2 },
        { Style::Plain,
            "ROE indicates how effectively a company is utilizing its equity to generate profit. It's a measure of "
            "how much profit a company generates with the money shareholders have invested.",
            2 },
        { Style::Bold, "A high ROE " },
        { Style::Plain,
            "suggests that a company is generating a significant return on the investment made by its "
            "shareholders. It's often seen as a sign of efficient management because it shows that the company can "
            "generate profit without needing to rely heavily on external financing.",
            2 },
        { Style::Plain,
            "However, it's important to consider the industry and compare ROE with competitors or industry "
            "averages, as what constitutes a \"good\" ROE can vary depending on factors such as the company's "
            "sector, size, and stage of development. Additionally, ROE should be interpreted alongside other "
            "financial metrics to get a comprehensive understanding of a company's performance and financial "
            "health." },
    });
}

// Built the same way as the return-on-equity text. The open form adds the formula and a bulleted
// list of its terms.
QString returnOnAssetsText(bool open)
{
    if (!open)
        return richText({ { Style::Bold, "Return on assets (ROA) " },
            { Style::Plain,
                "is important financial ratio used to evaluate a company's profitability and efficiency. Unlike "
                "return on equity, ..." } });
    return richText({
        { Style::Bold, "Return on assets (ROA) " },
        { Style::Plain,
            "is important financial ratio used to evaluate a company's profitability and efficiency. Unlike return "
            "on equity (ROE), which focuses on the profitability relative to shareholders' equity, ROA measures how "
            "efficiently a company is using its assets to generate profit.",
            2 },
        { Style::Bold, "ROA " },
        { Style::Plain, "is calculated by dividing net income by average total assets. The formula for ROA is:", 2 },
        { Style::Formula, "ROA = Net Income / Average Total Assets \u00d7 100%", 2 },
        { Style::Plain, "Where:", 2 },
        { Style::Bold, "\u2022 Net Income " },
        { Style::Plain, "is the company's total profits after taxes and other expenses.", 1 },
        { Style::Bold, "\u2022 Average Total Assets " },
        { Style::Plain,
            "is calculated by adding the total assets at the beginning and end of a period and dividing by 2.",
            2 },
        { Style::Bold, "ROA " },
        { Style::Plain,
            "indicates the amount of profit a company earns for each dollar of assets it holds. It shows how "
            "effectively management is using the company's assets to generate earnings. A higher ROA indicates that "
            "a company is more efficient in generating profits from its assets.",
            2 },
        { Style::Bold, "Similar to ROE, " },
        { Style::Plain,
            "it's important to consider industry norms and compare ROA with competitors to understand how well a "
            "company is performing relative to its peers. Additionally, ROA should be analyzed alongside other "
            "financial metrics to gain a comprehensive understanding of a company's financial performance and "
            "efficiency." },
    });
}

// The open form defines EBIT and Capital Employed in bullets and ends by comparing the figure with
// the cost of capital.
QString returnOnCapitalText(bool open)
{
    if (!open)
        return richText({ { Style::Bold, "Return on Capital Employed (ROCE) " },
            { Style::Plain,
                "is a financial ratio that measures a company's profitability and efficiency in generating returns "
                "from the capital it employs. It's a broader measure than ROE because ..." } });
    return richText({
        { Style::Bold, "Return on Capital Employed (ROCE) " },
        { Style::Plain,
            "is a financial ratio that measures a company's profitability and efficiency in generating returns from "
            "the capital it employs. It's a broader measure than ROE because it considers both equity and debt "
            "financing.",
            2 },
        { Style::Bold, "ROCE " },
        { Style::Plain,
            "is calculated by dividing Earnings Before Interest and Tax (EBIT) by Capital Employed, where Capital "
            "Employed is the total equity plus long-term debt. The formula for ROCE is:",
            2 },
        { Style::Formula, "ROCE = EBIT / Capital Employed \u00d7 100%", 2 },
        { Style::Plain, "Where:", 2 },
        { Style::Bold, "\u2022 EBIT " },
        { Style::Plain, "is the company's earnings before interest and taxes.", 1 },
        { Style::Bold, "\u2022 Capital Employed " },
        { Style::Plain,
            "is the total assets minus current liabilities, or equivalently, shareholders' equity plus long-term "
            "debt.",
            2 },
        { Style::Bold, "ROCE " },
        { Style::Plain,
            "shows how efficiently a company is using its capital (both debt and equity) to generate profits. It's "
            "particularly useful for comparing companies within the same industry, especially capital-intensive "
            "industries.",
            2 },
        { Style::Bold, "A higher ROCE " },
        { Style::Plain,
            "indicates that a company is more efficient at generating profits from its capital base. Companies with "
            "consistently high ROCE relative to their industry peers are often considered to have a competitive "
            "advantage in how they deploy capital.",
            2 },
        { Style::Plain,
            "When evaluating ROCE, it's important to compare it with the company's cost of capital. A company should "
            "ideally have a ROCE that exceeds its weighted average cost of capital (WACC) to create value for "
            "shareholders." },
    });
}

// An absent record gives an absent figure, so a peer whose averages never loaded still counts as
// missing data. Capital reads returnOnInvestedCapital, which is why missingText speaks of ROIC.
std::optional<double> figureOf(ReturnFigure figure, const std::optional<FinancialMetrics> &record)
{
    if (!record)
        return std::nullopt;
    switch (figure) {
    case ReturnFigure::Equity:
        return record->returnOnEquity;
    case ReturnFigure::Assets:
        return record->returnOnAssets;
    case ReturnFigure::Capital:
        return record->returnOnInvestedCapital;
    }
    // Reached only for a value outside the three enumerators. That value is treated as missing
    // data.
    return std::nullopt;
}

using CompanyTabTexts::percent;

// This text is shown as the Empty message when the company has no key-metrics record at all.
QString missingText(ReturnFigure figure)
{
    switch (figure) {
    case ReturnFigure::Equity:
        return QStringLiteral("No ROE data available");
    case ReturnFigure::Assets:
        return QStringLiteral("No ROA data available");
    case ReturnFigure::Capital:
        return QStringLiteral("No ROIC data available");
    }
    return {};
}

using CompanyTabTexts::errorMessage;
using CompanyTabTexts::message;

// One row of the margins card. `figure` points at the FinancialRatios member to read, and
// profitMargins dereferences it on the latest ratios record.
struct MarginRow {
    const char *label;
    std::optional<double> FinancialRatios::*figure;
    const char *description;
};
// Rows appear on screen in this order. The array size must match the number of entries.
constexpr std::array<MarginRow, 5> marginRows { {
    { "Gross Margin",
        &FinancialRatios::grossProfitMargin,
        "Revenue minus cost of goods sold, showing basic profitability" },
    { "Operating Margin",
        &FinancialRatios::operatingProfitMargin,
        "Profit from core operations before interest and taxes" },
    { "Net Profit Margin", &FinancialRatios::netProfitMargin, "Final profit after all expenses, taxes, and interest" },
    { "EBITDA Margin",
        &FinancialRatios::ebitdaMargin,
        "Earnings before interest, taxes, depreciation, and amortization" },
    { "Pre-tax Margin", &FinancialRatios::pretaxProfitMargin, "Income before tax as a percentage of revenue" },
} };

// Like MarginRow but over FinancialMetrics. It also carries a unit that efficiencyText appends
// after the number.
struct EfficiencyRow {
    const char *label;
    std::optional<double> FinancialMetrics::*figure;
    const char *unit;
    const char *description;
};
// The first three rows are turnovers counted in "times" and the last three are day counts.
constexpr std::array<EfficiencyRow, 6> efficiencyRows { {
    { "Asset Turnover", &FinancialMetrics::assetTurnover, "times", "Revenue generated per dollar of assets" },
    { "Inventory Turnover",
        &FinancialMetrics::inventoryTurnover,
        "times",
        "How quickly inventory is sold and replaced" },
    { "Receivables Turnover",
        &FinancialMetrics::receivablesTurnover,
        "times",
        "How efficiently company collects its receivables" },
    { "Days Sales Outstanding",
        &FinancialMetrics::daysSalesOutstanding,
        "days",
        "Average days to collect payment after a sale" },
    { "Days Inventory Outstanding",
        &FinancialMetrics::daysInventoryOutstanding,
        "days",
        "Average days inventory sits before being sold" },
    { "Cash Conversion Cycle",
        &FinancialMetrics::cashConversionCycle,
        "days",
        "Days between paying suppliers and collecting from customers" },
} };
} // namespace

// The switch covers every enumerator. An unknown value yields an empty name.
QString comparisonName(ReturnFigure figure)
{
    switch (figure) {
    case ReturnFigure::Equity:
        return QStringLiteral("Return on Equity");
    case ReturnFigure::Assets:
        return QStringLiteral("Return on Assets");
    case ReturnFigure::Capital:
        return QStringLiteral("Return on Capital Employed");
    }
    return {};
}

// These keys index state.showMore. comparison stores the key in the section so the view can toggle
// the same entry it reads.
QString showMoreKey(ReturnFigure figure)
{
    switch (figure) {
    case ReturnFigure::Equity:
        return QStringLiteral("roe");
    case ReturnFigure::Assets:
        return QStringLiteral("roa");
    case ReturnFigure::Capital:
        return QStringLiteral("roc");
    }
    return {};
}

// The table is indexed by the enums' underlying values. Rows follow Equity, Assets, Capital and
// columns follow lower, in line, higher. For example, Assets with a verdict of value 2 gives the
// "higher than the sector average" sentence for assets.
QString verdictSentence(ReturnFigure figure, SectorVerdict verdict)
{
    static const std::array<std::array<const char *, 3>, 3> sentences { {
        { "Company's Return on Equity is lower than the sector average. It might indicate that company does not "
          "utilize its equity in an effective way to generate profit.",
            "Company's Return on Equity is in line with the sector average. Company is utilizing its equity in an "
            "effective way to generate profit.",
            "Company's Return on Equity is higher than the sector average. It might indicate that company is "
            "utilizing its equity in a very effective way to generate profit." },
        { "Company's Return on Assets is lower than the sector average. It might indicate that company does not "
          "utilize its assets in an effective way to generate earnings.",
            "Company's Return on Assets is in line with the sector average. Company is utilizing its assets in an "
            "effective way to generate earnings.",
            "Company's Return on Assets is higher than the sector average. It might indicate that company is "
            "utilizing its assets in a very effective way to generate earnings." },
        { "Company's Return on Capital Employed is lower than sector average. It might indicate that company "
          "generates less profit per unit of capital employed than average company in the same sector.",
            "Company's Return on Capital Employed is in line with the sector average. Company generates profit per "
            "unit of capital employed similar to average company in the same sector.",
            "Company's Return on Capital Employed is higher than sector average. It might indicate that company "
            "generates more profit per unit of capital employed than average company in the same sector." },
    } };
    // The casts use the enum values directly as indices. SectorVerdict must therefore keep its
    // lower, in-line and higher values at 0, 1 and 2.
    return QString::fromUtf8(sentences[size_t(figure)][size_t(verdict)]);
}

// Dispatches to the per-figure text builder. `open` is passed through unchanged.
QString explanation(ReturnFigure figure, bool open)
{
    switch (figure) {
    case ReturnFigure::Equity:
        return returnOnEquityText(open);
    case ReturnFigure::Assets:
        return returnOnAssetsText(open);
    case ReturnFigure::Capital:
        return returnOnCapitalText(open);
    }
    return {};
}

// The checks run in a fixed order: loading, then failure, then no company record. A section never
// shows a chart while either request is still running.
EarningsComparisonSection comparison(ReturnFigure figure, const CompanyEarningsState &state)
{
    using Section = EarningsComparisonSection;
    // Waiting on either flag avoids drawing the company bar alone and then redrawing when the peer
    // averages arrive.
    if (state.isLoadingMetrics || state.isLoadingAverages)
        return message<Section>(ScreenStatus::Loading, {});
    // metricsFailure ignores the no-records text. An empty answer therefore falls through to the
    // Empty branch below instead of showing as an error.
    if (const auto failure = state.metricsFailure())
        return message<Section>(ScreenStatus::Error, errorMessage(*failure));
    if (!state.companyMetrics)
        return message<Section>(ScreenStatus::Empty, missingText(figure));

    // The order is company, industry, sector, market, matching `columns`. Index 0 feeds the
    // verdict as the company value and index 2 as the sector value.
    const std::array<std::optional<double>, 4> figures { figureOf(figure, state.companyMetrics),
        figureOf(figure, state.industryMetrics),
        figureOf(figure, state.sectorMetrics),
        figureOf(figure, state.marketMetrics) };
    // Only Capital gets this check. If every figure is absent or exactly 0.0 the section is Empty.
    // For example, a company ROIC of 0.0 with no peer records shows this message, while Equity and
    // Assets would still draw their bars.
    if (figure == ReturnFigure::Capital
        && std::none_of(figures.begin(), figures.end(), [](auto value) { return value && *value != 0.0; }))
        return message<Section>(
            ScreenStatus::Empty, QStringLiteral("ROIC data not available for this company and its peers"));

    Section section;
    section.status = int(ScreenStatus::Content);
    section.columns
        = { QStringLiteral("Company"), QStringLiteral("Industry"), QStringLiteral("Sector"), QStringLiteral("Market") };
    // Each value goes through percent once and feeds both the bar and its two-decimal text, so the
    // chart and the labels always agree.
    for (size_t i = 0; i < figures.size(); ++i) {
        const double value = percent(figures[i]);
        section.chartData.append(QVariantMap {
            { QStringLiteral("name"), section.columns[qsizetype(i)] }, { QStringLiteral("value"), value } });
        section.figures.append(NumberFormat::qFixed(value, 2));
    }
    // The sector figure stays optional so that sectorVerdict can decline. When it gives no
    // verdict, `summary` stays empty.
    const std::optional<double> sector = figures[2] ? std::optional(percent(figures[2])) : std::nullopt;
    if (const auto verdict = CompanyTabTexts::sectorVerdict(percent(figures[0]), sector))
        section.summary = CompanyTabTexts::summary(verdictSentence(figure, *verdict));
    // The key must be set before isOpen and explanation are computed, since both read it.
    section.showMoreKey = showMoreKey(figure);
    section.isOpen = state.isOpen(section.showMoreKey);
    section.explanation = explanation(figure, section.isOpen);
    return section;
}

// Uses only the first FinancialRatios record. The other records in comprehensiveMetrics are
// ignored.
EarningsTableSection profitMargins(const CompanyEarningsState &state)
{
    using Section = EarningsTableSection;
    if (state.isLoadingComprehensive)
        return message<Section>(ScreenStatus::Loading, {});
    if (state.comprehensiveError)
        return message<Section>(ScreenStatus::Error, errorMessage(*state.comprehensiveError));
    if (state.comprehensiveMetrics.isEmpty())
        return message<Section>(ScreenStatus::Empty, QStringLiteral("No profit margin data available"));

    const FinancialRatios &ratios = state.comprehensiveMetrics.first();
    Section section;
    section.status = int(ScreenStatus::Content);
    // This flag tells the view to use each row's valueColor. Efficiency rows leave it false.
    section.verdictColours = true;
    section.introduction = QStringLiteral(
        "Profit margins show what percentage of revenue is converted into profit at different stages of the income "
        "statement, revealing operational efficiency and pricing power.");
    for (const MarginRow &row : marginRows) {
        // A missing margin shows as "N/A" in grey, not as zero in red.
        const std::optional<double> margin = ratios.*row.figure;
        section.rows.append(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(row.label) },
            { QStringLiteral("value"), marginText(margin) },
            { QStringLiteral("valueColor"), marginColour(margin) },
            { QStringLiteral("description"), QString::fromUtf8(row.description) } });
    }
    return section;
}

// Uses only the first efficiencyMetrics record. Its rows carry no valueColor key.
EarningsTableSection operationalEfficiency(const CompanyEarningsState &state)
{
    using Section = EarningsTableSection;
    if (state.isLoadingEfficiency)
        return message<Section>(ScreenStatus::Loading, {});
    if (state.efficiencyError)
        return message<Section>(ScreenStatus::Error, errorMessage(*state.efficiencyError));
    if (state.efficiencyMetrics.isEmpty())
        return message<Section>(ScreenStatus::Empty, QStringLiteral("No operational efficiency data available"));

    const FinancialMetrics &metrics = state.efficiencyMetrics.first();
    Section section;
    section.status = int(ScreenStatus::Content);
    section.introduction = QStringLiteral(
        "Operational efficiency metrics measure how effectively a company uses its assets and manages its "
        "operations to generate revenue and profits.");
    // The unit text from the row table is appended by efficiencyText, for example "times" or
    // "days".
    for (const EfficiencyRow &row : efficiencyRows)
        section.rows.append(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(row.label) },
            { QStringLiteral("value"), efficiencyText(metrics.*row.figure, QString::fromUtf8(row.unit)) },
            { QStringLiteral("description"), QString::fromUtf8(row.description) } });
    return section;
}

// The margin is already in per cent, so 12.5 becomes "12.50%" with no scaling.
QString marginText(std::optional<double> margin)
{
    if (!margin)
        return QStringLiteral("N/A");
    return NumberFormat::qFixed(*margin, 2) + u'%';
}

// The comparisons are strict, so exactly 20.0 is orange and exactly 10.0 is red. Negative margins
// are red. For example, 20.01 gives green and 15 gives orange.
QColor marginColour(std::optional<double> margin)
{
    if (!margin)
        return ChartColors::grey;
    if (*margin > 20.0)
        return ChartColors::green;
    if (*margin > 10.0)
        return ChartColors::orange;
    return ChartColors::red;
}

// For example, 45.2 with "days" gives "45.20 days". An absent figure ignores the unit.
QString efficiencyText(std::optional<double> figure, const QString &unit)
{
    if (!figure)
        return QStringLiteral("N/A");
    return NumberFormat::qFixed(*figure, 2) + u' ' + unit;
}

} // namespace EarningsSections
