/*
 * Builds each of the Growth tab's eight sections from one CompanyGrowthState. Each builder first
 * checks the loading flags of the data it reads and returns a loading section. When that data is
 * missing it returns an empty-status section with its message. Otherwise it returns a content
 * section with an introduction and the QVariantMap records the view reads by key: chart points,
 * legend entries, table rows and colours. Forecast, comparison and return-on-equity figures come
 * from the shared future-growth service, while year-over-year and compound rates are computed here
 * from the income statements, treating index 0 as the newest.
 */
#include "app/features/company/company_details/tabs/blocs/company_growth_sections.h"

#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/features/company/company_details/tabs/services/company_detail_tab_future_growth_service.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <QColor>
#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cmath>

namespace GrowthSections
{
namespace
{
using CompanyTabTexts::message;

// Every builder reaches the future-growth service through this shared instance rather than holding
// its own.
CompanyDetailTabFutureGrowthService &service()
{
    return CompanyDetailTabFutureGrowthService::instance();
}

// A Content-status section; with no argument the introduction stays empty, which is how
// priceTargets shows only its header.
GrowthSection content(QString introduction = {})
{
    GrowthSection section;
    section.status = int(ScreenStatus::Content);
    section.introduction = std::move(introduction);
    return section;
}

// A loading section carries no text; only its status matters to the view.
GrowthSection loading()
{
    return message<GrowthSection>(ScreenStatus::Loading, {});
}

GrowthSection empty(const char *text)
{
    return message<GrowthSection>(ScreenStatus::Empty, QString::fromLatin1(text));
}

// Goes through milliseconds since the epoch so QML receives a native date value instead of the
// app's DateTime type.
QVariant qmlDate(const DateTime &date)
{
    return QDateTime::fromMSecsSinceEpoch(date.millisecondsSinceEpoch());
}

// The text is escaped before it is wrapped, so a name containing "<" or "&" shows literally in
// rich text while the span tag itself stays live.
QString semiBold(const QString &text)
{
    return QStringLiteral("<span style=\"font-weight:600\">") + text.toHtmlEscaped() + QStringLiteral("</span>");
}

// "—" for a price that is not known.
QString compactDollarsOrDash(std::optional<double> amount)
{
    return amount ? QStringLiteral("$") + NumberFormat::qCompact(*amount) : QStringLiteral("\u2014");
}

// Builds one row of the price-target list as three rich-text lines; the date is zero-padded, so
// month 3 and day 7 read "03" and "07".
QVariantMap priceTargetCell(const AnalystCoverage &entry, std::optional<double> priceOnDate)
{
    const DateTime::Fields day = entry.publishDate.fields();
    const QString date = QStringLiteral("%1-%2-%3")
                             .arg(day.year, 4, 10, QLatin1Char('0'))
                             .arg(day.month, 2, 10, QLatin1Char('0'))
                             .arg(day.day, 2, 10, QLatin1Char('0'));
    QString analyst = semiBold(entry.analystName);
    // The firm is added only when present, escaped but not bold, giving "<bold name> from <firm>".
    if (!entry.analystFirm.isEmpty())
        analyst += QStringLiteral(" from ") + entry.analystFirm.toHtmlEscaped();
    const QString target = QStringLiteral("Price target: ") + semiBold(compactDollarsOrDash(entry.priceTarget))
        + QStringLiteral(" (Date: ") + date + QStringLiteral(")");
    const QString price = QStringLiteral("Price on Date: ") + semiBold(compactDollarsOrDash(priceOnDate));
    return { { QStringLiteral("analystLine"), analyst },
        { QStringLiteral("targetLine"), target },
        { QStringLiteral("priceLine"), price } };
}

// Shared by both forecast sections, which pass in points the service has already prepared from the
// estimates; it waits on income statements as well as estimates before showing anything.
GrowthSection forecastSection(
    const CompanyGrowthState &state, const QList<ForecastPoint> &points, const char *missing, const char *introduction)
{
    if (state.isLoadingEstimates || state.isLoadingIncomeStatements)
        return loading();
    if (points.isEmpty())
        return empty(missing);
    GrowthSection section = content(QString::fromLatin1(introduction));
    section.chartData = CompanyDetailTabFutureGrowthService::chartPoints(points);
    return section;
}

// Diluted EPS is preferred and basic EPS is the fallback; when both are missing the result is
// empty and callers show "N/A" or skip the figure.
std::optional<double> epsOf(const IncomeStatement &statement)
{
    return statement.epsDiluted ? statement.epsDiluted : statement.eps;
}

// One year-over-year series: its label, a function that picks its figure from a statement, and its
// bar colour.
struct Metric {
    const char *name;
    std::optional<double> (*figure)(const IncomeStatement &);
    QColor color;
};
// The order here fixes the order of groups, colours and legend entries in yearOverYear, and the
// index m into each Row's growths.
const std::array<Metric, 4> yearOverYearMetrics { {
    { "Revenue", [](const IncomeStatement &s) { return s.totalRevenue; }, QColor(0x54, 0x70, 0xC6) },
    { "Net Income", [](const IncomeStatement &s) { return s.netIncome; }, QColor(0x91, 0xCC, 0x75) },
    { "EBITDA", [](const IncomeStatement &s) { return s.ebitda; }, QColor(0xFA, 0xC8, 0x58) },
    { "EPS", epsOf, QColor(0xEE, 0x66, 0x66) },
} };

// Divides by the absolute previous value so the sign follows the direction of change: going from
// -50 to -25 gives (-25 + 50) / 50 * 100 = +50%, not -50%.
std::optional<double> growth(std::optional<double> current, std::optional<double> previous)
{
    if (!current || !previous || *previous == 0)
        return std::nullopt;
    return (*current - *previous) / std::abs(*previous) * 100;
}

QVariantMap legendEntry(const QString &label, const QColor &color)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("color"), color } };
}

QString percentText(std::optional<double> rate)
{
    return rate ? NumberFormat::qFixed(*rate, 2) + QStringLiteral("%") : QStringLiteral("N/A");
}

struct Rates {
    std::optional<double> revenue, eps, netIncome;
};

// Reads at most the first count statements and compounds each series separately; count 4 spans up
// to three yearly steps.
Rates ratesOver(const QList<IncomeStatement> &statements, qsizetype count)
{
    std::vector<std::optional<double>> revenue, eps, netIncome;
    for (qsizetype i = 0; i < std::min(count, statements.size()); ++i) {
        revenue.push_back(statements[i].totalRevenue);
        eps.push_back(epsOf(statements[i]));
        netIncome.push_back(statements[i].netIncome);
    }
    return { calculateGrowthRate(revenue), calculateGrowthRate(eps), calculateGrowthRate(netIncome) };
}

// Green for a positive rate, red for a negative one, grey for zero or an unknown rate.
QColor rateColor(std::optional<double> rate)
{
    if (rate && *rate > 0)
        return ChartColors::green;
    if (rate && *rate < 0)
        return ChartColors::red;
    return ChartColors::grey;
}

QString groupFigure(std::optional<double> value, QString (*text)(double))
{
    return value ? text(*value) : QStringLiteral("N/A");
}

QVariantMap tableRow(const QString &label, const QStringList &cells, bool header = false)
{
    return {
        { QStringLiteral("label"), label }, { QStringLiteral("cells"), cells }, { QStringLiteral("header"), header }
    };
}

// The company figure is always present; industry, sector and market may read "N/A". The cell order
// matches the Company/Industry/Sector/Market header row.
QStringList groupCells(const GroupComparison &figure, QString (*text)(double))
{
    return { text(figure.company),
        groupFigure(figure.industry, text),
        groupFigure(figure.sector, text),
        groupFigure(figure.market, text) };
}
} // namespace

// Unlike the zero-padded dates in priceTargetCell, the parts are not padded here, so month 3
// prints as "3".
QString dateLabel(const DateTime &date)
{
    const DateTime::Fields day = date.fields();
    return QStringLiteral("%1-%2-%3").arg(day.year).arg(day.month).arg(day.day);
}

// Index 0 is the newest value. Missing and zero entries are skipped, and the first and last usable
// entries become newest and oldest. The step count is their index gap, which includes skipped
// entries. Example: {121, 110, 100} gives (121/100)^(1/2) - 1 = 0.1, so 10%.
std::optional<double> calculateGrowthRate(const std::vector<std::optional<double>> &values)
{
    std::optional<size_t> newest;
    std::optional<size_t> oldest;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i] || *values[i] == 0)
            continue;
        if (!newest)
            newest = i;
        oldest = i;
    }
    // Fewer than two usable values leave nothing to compound.
    if (!newest || *oldest == *newest)
        return std::nullopt;
    const double first = *values[*newest];
    const double last = *values[*oldest];
    // A zero or negative base cannot be compounded. A negative newest value with a fractional
    // exponent gives NaN, which the isfinite check drops.
    if (last <= 0)
        return std::nullopt;
    const double rate = (std::pow(first / last, 1.0 / double(*oldest - *newest)) - 1) * 100;
    return std::isfinite(rate) ? std::optional(rate) : std::nullopt;
}

// Waits on both coverage and prices, because each target is paired with the close on its own
// publish date.
GrowthSection priceTargets(const CompanyGrowthState &state)
{
    if (state.isLoadingCoverage || state.isLoadingPrices)
        return loading();
    if (state.analystCoverage.isEmpty())
        return empty("No analyst price target data available");
    GrowthSection section = content(QStringLiteral(
        "Graph below shows the price targets from different analysts, and the real price (on the date of target "
        "release). It allows investors to compare real stock performance compared to analyst targets."));
    const QList<AnalystCoverage> sorted = service().sortAnalystCoveragesByDate(state.analystCoverage);
    // The chart runs the other way: earliest first.
    for (auto entry = sorted.crbegin(); entry != sorted.crend(); ++entry) {
        if (!entry->priceTarget)
            continue;
        QVariantMap point { { QStringLiteral("date"), qmlDate(entry->publishDate) },
            { QStringLiteral("name"), QStringLiteral("priceTarget") },
            { QStringLiteral("value"), *entry->priceTarget } };
        // With no close known for that day, the point carries only its target and no realPrice
        // key.
        if (const auto close = state.closeOn(entry->publishDate))
            point.insert(QStringLiteral("realPrice"), *close);
        section.chartData.append(point);
    }
    // Without a single target the section stays empty under its header.
    if (section.chartData.isEmpty())
        return content();
    // The legend names the lines drawn, in their order; the view gives them their colours.
    section.legend.append(legendEntry(QStringLiteral("Analyst price target"), QColor()));
    // The second legend line appears only when at least one drawn point has a real price.
    const bool priced = std::any_of(section.chartData.cbegin(), section.chartData.cend(), [](const QVariant &point) {
        return point.toMap().contains(QStringLiteral("realPrice"));
    });
    if (priced)
        section.legend.append(legendEntry(QStringLiteral("Price on the day"), QColor()));
    // The list rows come from every sorted entry, including those without a target, which the
    // chart skipped; those rows show a dash for the target.
    const qsizetype shown = state.showAllPriceTargets ? sorted.size() : std::min(sorted.size(), collapsedPriceTargets);
    for (qsizetype i = 0; i < shown; ++i)
        section.rows.append(priceTargetCell(sorted[i], state.closeOn(sorted[i].publishDate)));
    // The button depends only on the total count, so it stays visible after expanding and can
    // collapse the list again.
    section.showMoreButton = sorted.size() > collapsedPriceTargets;
    section.showAll = state.showAllPriceTargets;
    return section;
}

GrowthSection earningsRevenueForecast(const CompanyGrowthState &state)
{
    return forecastSection(state,
        service().prepareEarningsRevenueGrowthData(state.analystEstimates),
        "No earnings and revenue growth data available",
        "Compare historical revenue and earnings with estimated values. Compare and predict the trend for the future "
        "performance.");
}

GrowthSection epsForecast(const CompanyGrowthState &state)
{
    return forecastSection(state,
        service().prepareEpsGrowthData(state.analystEstimates),
        "No EPS growth data available",
        "Earnings per share (historical and forecasted) provide investors with valuable insights into a company's "
        "financial performance, profitability, and growth potential.");
}

// Uses at most the ten newest statements, giving up to nine rows; Y1 compares statement 0 with
// statement 1.
GrowthSection yearOverYear(const CompanyGrowthState &state)
{
    if (state.isLoadingIncomeStatements)
        return loading();
    const qsizetype count = std::min<qsizetype>(state.incomeStatements.size(), 10);
    struct Row {
        QString year;
        std::array<double, 4> growths;
    };
    std::vector<Row> rows;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        Row row { QStringLiteral("Y%1").arg(i + 1), {} };
        bool any = false;
        for (size_t m = 0; m < yearOverYearMetrics.size(); ++m) {
            const auto figure = yearOverYearMetrics[m].figure;
            const auto change = growth(figure(state.incomeStatements[i]), figure(state.incomeStatements[i + 1]));
            any = any || change.has_value();
            // A missing change is drawn as 0 so every metric group has the same years; a year is
            // dropped only when all four metrics are missing.
            row.growths[m] = change.value_or(0);
        }
        if (any)
            rows.push_back(std::move(row));
    }
    if (rows.empty())
        return empty("Insufficient data to calculate growth rates");
    GrowthSection section = content(QStringLiteral(
        "Year-over-year growth rates show how key financial metrics have changed compared to the same period last "
        "year, helping investors identify growth trends and momentum."));
    section.grouped = true;
    // Points are emitted metric by metric, so all years of Revenue come first, then Net Income,
    // EBITDA and EPS, each with one colour and legend entry.
    for (size_t m = 0; m < yearOverYearMetrics.size(); ++m) {
        const QString metric = QString::fromLatin1(yearOverYearMetrics[m].name);
        for (const Row &row : rows)
            section.chartData.append(QVariantMap { { QStringLiteral("name"), row.year },
                { QStringLiteral("group"), metric },
                { QStringLiteral("value"), row.growths[m] } });
        section.chartColors.append(yearOverYearMetrics[m].color);
        section.legend.append(legendEntry(metric, yearOverYearMetrics[m].color));
    }
    return section;
}

// EPS is read from the newest income statement; every other figure comes from the first
// key-metrics entry, when there is one.
GrowthSection perShare(const CompanyGrowthState &state)
{
    if (state.isLoadingIncomeStatements || state.isLoadingGrowthMetrics)
        return loading();
    if (state.incomeStatements.isEmpty())
        return empty("No per-share metrics data available");
    // Statements without key metrics read "N/A" in the metric rows.
    const std::optional<FinancialMetrics> metrics
        = state.financialMetrics.isEmpty() ? std::nullopt : std::optional(state.financialMetrics.front());
    const auto metric
        = [&](std::optional<double> FinancialMetrics::*figure) { return metrics ? (*metrics).*figure : std::nullopt; };
    struct PerShareRow {
        const char *title;
        std::optional<double> figure;
        const char *description;
    };
    const PerShareRow rows[] = {
        { "Earnings Per Share (EPS)",
            epsOf(state.incomeStatements.front()),
            "Net income divided by shares outstanding" },
        { "Revenue Per Share",
            metric(&FinancialMetrics::revenuePerShare),
            "Total revenue divided by shares outstanding" },
        { "Book Value Per Share",
            metric(&FinancialMetrics::bookValuePerShare),
            "Shareholders equity divided by shares outstanding" },
        { "Operating Cash Flow Per Share",
            metric(&FinancialMetrics::operatingCashFlowPerShare),
            "Cash from operations divided by shares outstanding" },
        { "Free Cash Flow Per Share",
            metric(&FinancialMetrics::freeCashFlowPerShare),
            "Free cash flow divided by shares outstanding" },
        { "Tangible Book Value Per Share",
            metric(&FinancialMetrics::tangibleBookValuePerShare),
            "Book value minus intangibles divided by shares" },
    };
    GrowthSection section = content(QStringLiteral(
        "Per-share metrics show company performance on a per-share basis, helping investors compare companies of "
        "different sizes and track dilution effects."));
    for (const PerShareRow &row : rows)
        section.rows.append(QVariantMap { { QStringLiteral("title"), QString::fromLatin1(row.title) },
            { QStringLiteral("value"),
                row.figure ? QStringLiteral("$") + NumberFormat::qFixed(*row.figure, 2) : QStringLiteral("N/A") },
            { QStringLiteral("description"), QString::fromLatin1(row.description) } });
    return section;
}

// The chart compares rates over up to four statements for the company and for each competitor with
// at least three statements. The table below needs at least five statements of the company's own.
GrowthSection cagr(const CompanyGrowthState &state, const GrowthCompany &company)
{
    if (state.isLoadingIncomeStatements)
        return loading();
    if (state.incomeStatements.size() < 3)
        return empty("Insufficient historical data for CAGR calculation");
    GrowthSection section = content(QStringLiteral(
        "Compound Annual Growth Rate (CAGR) shows the average annual growth rate over multiple years, smoothing out "
        "volatility to reveal long-term growth trends."));

    // The companies drawn, in order: the company, then every competitor with at least one rate.
    struct Drawn {
        QString barLabel;
        QString legendLabel;
        Rates rates;
    };
    // The company is always entered first, but erase_if removes it too when none of its three
    // rates could be computed.
    std::vector<Drawn> drawn { { company.ticker, company.name, ratesOver(state.incomeStatements, 4) } };
    for (const CompetitorStatements &competitor : state.competitorIncomeStatements) {
        if (competitor.statements.size() < 3)
            continue;
        // A competitor missing from the list is named by its ticker.
        QString name = competitor.ticker;
        // When several known companies share the ticker, the last match supplies the name.
        for (const Company &known : state.competitors)
            if (known.ticker == competitor.ticker)
                name = known.name;
        drawn.push_back({ name, name, ratesOver(competitor.statements, 4) });
    }
    const auto present
        = [](const Rates &r) { return r.revenue.has_value() || r.eps.has_value() || r.netIncome.has_value(); };
    std::erase_if(drawn, [&](const Drawn &d) { return !present(d.rates); });

    // Checks whether the company survived the removal by comparing the first label with its
    // ticker.
    const bool hasCompany = !drawn.empty() && drawn.front().barLabel == company.ticker;
    // Bars are grouped when more than one company is drawn or when only competitors remain. A lone
    // company gets plain bars with no group key, colours or legend.
    section.grouped = drawn.size() > 1 || (!drawn.empty() && !hasCompany);
    const std::vector<QColor> &palette = ChartColors::groupPalette();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto add = [&](const char *category, std::optional<double> rate) {
            if (!rate)
                return;
            QVariantMap item { { QStringLiteral("name"), QString::fromLatin1(category) },
                { QStringLiteral("value"), *rate } };
            if (section.grouped)
                item.insert(QStringLiteral("group"), drawn[i].barLabel);
            section.chartData.append(item);
        };
        add("Revenue", drawn[i].rates.revenue);
        add("EPS", drawn[i].rates.eps);
        add("Net Income", drawn[i].rates.netIncome);
        if (section.grouped) {
            // The palette repeats when there are more companies than colours.
            const QColor color = palette[i % palette.size()];
            section.chartColors.append(color);
            section.legend.append(legendEntry(drawn[i].legendLabel, color));
        }
    }
    if (section.chartData.isEmpty())
        section.chartMessage = QStringLiteral("No CAGR data available");

    // Takes up to six statements, so with five or more the table spans four or five yearly steps.
    if (state.incomeStatements.size() >= 5) {
        const Rates fiveYears = ratesOver(state.incomeStatements, 6);
        for (const auto &[label, rate] : { std::pair("Revenue", fiveYears.revenue),
                 std::pair("EPS", fiveYears.eps),
                 std::pair("Net Income", fiveYears.netIncome) })
            section.rows.append(QVariantMap { { QStringLiteral("label"), QString::fromLatin1(label) },
                { QStringLiteral("value"), percentText(rate) },
                { QStringLiteral("color"), rateColor(rate) } });
    }
    return section;
}

// Never empty: once the estimates are in, the service's figures go straight to two charts,
// earnings first and revenue second.
GrowthSection companyVsOthers(const CompanyGrowthState &state)
{
    if (state.isLoadingEstimates)
        return loading();
    const CompanyVsOthersGrowth growth = service().calculateCompanyVsOthersGrowth(state.analystEstimates);
    GrowthSection section = content(QStringLiteral(
        "Compare earnings and revenue growth forecasts for the company with average values for the sector and the "
        "market."));
    section.chartData = service().prepareEarningsComparisonData(growth.earnings);
    section.secondChartData = service().prepareEarningsComparisonData(growth.revenue);
    return section;
}

// Uses the newest balance sheet, or none, together with the estimates. The first table row has an
// empty label and is flagged as the header.
GrowthSection futureReturnOnEquity(const CompanyGrowthState &state)
{
    if (state.isLoadingEstimates || state.isLoadingBalanceSheets)
        return loading();
    const std::optional<BalanceSheet> latest
        = state.balanceSheets.isEmpty() ? std::nullopt : std::optional(state.balanceSheets.front());
    const FutureReturnOnEquity figures = service().calculateFutureReturnOnEquity(latest, state.analystEstimates);
    GrowthSection section = content(QStringLiteral(
        "Future return on equity is calculated by dividing expected net income by shareholder's equity, providing "
        "insights into a company's profitability and efficient use of equity capital."));
    const auto twoDecimals = [](double value) { return NumberFormat::qFixed(value, 2); };
    const auto compact = [](double value) { return NumberFormat::qCompact(value); };
    section.rows = {
        tableRow({},
            { QStringLiteral("Company"),
                QStringLiteral("Industry"),
                QStringLiteral("Sector"),
                QStringLiteral("Market") },
            true),
        tableRow(QStringLiteral("ROE (%)"), groupCells(figures.roe, twoDecimals)),
        tableRow(QStringLiteral("Equity"), groupCells(figures.shareholdersEquity, compact)),
        tableRow(QStringLiteral("Income"), groupCells(figures.expectedIncome, compact)),
    };
    // Only the ROE comparison is charted; equity and income appear in the table alone.
    section.chartData = service().prepareEarningsComparisonData(figures.roe);
    return section;
}

} // namespace GrowthSections
