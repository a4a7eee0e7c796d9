/*
 * Turns the Info tab's state and the shown company into the view's sections, each an InfoSection
 * carrying a ScreenStatus and the rows, headers, text or chart points its view reads. Most
 * sections built from loaded data show Loading while their load runs, then Empty, or for the
 * returns an Error, when there is nothing to show. Profile and market data come from the company
 * alone and are always content. The window's width decides the market grid's columns and which
 * return periods the table shows. Money goes through two currency overloads, one for fractional
 * amounts and one for whole ones.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_sections.h"

#include "app/features/company/company_details/tabs/blocs/company_quality_scales.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace InfoSections
{
namespace
{
struct Period {
    const char *label;
    const char *shortLabel;
    // narrow marks the periods kept when the window is at or below wideReturnsFrom.
    bool narrow;
};
// The table's column order: returnPeriods and shareholderReturns both walk this list, so headers
// and cells line up.
constexpr Period periods[] = {
    { "1 Month", "1m", true },
    { "3 Months", "3m", false },
    { "6 Months", "6m", false },
    { "1 Year", "1y", true },
    { "3 Years", "3y", true },
    { "5 Years", "5y", true },
};
constexpr double wideReturnsFrom = 600;

InfoSection infoSection(ScreenStatus status, QString message = {})
{
    InfoSection section;
    section.status = int(status);
    section.message = std::move(message);
    return section;
}

// A figure that is present and not 0.
bool shown(const std::optional<double> &value)
{
    // A 0 figure hides its tile just as a missing one does.
    return value && *value != 0.0;
}

int64_t clampedToInt64(const BigInt &amount)
{
    // Saturates instead of overflowing: an amount past the int64 range shows as the largest or
    // smallest int64.
    if (amount > BigInt(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    if (amount < BigInt(std::numeric_limits<int64_t>::min()))
        return std::numeric_limits<int64_t>::min();
    return amount.convert_to<int64_t>();
}
} // namespace

int marketColumns(double windowWidth)
{
    // One column per 120 of width less one, never below one: 1280 gives floor(10.67) - 1 = 9,
    // while 200 gives 1 - 1 = 0 and so 1.
    return std::max(1, int(std::floor(windowWidth / 120.0)) - 1);
}

QStringList returnPeriods(double windowWidth)
{
    QStringList labels;
    for (const Period &period : periods)
        if (windowWidth > wideReturnsFrom || period.narrow)
            labels.append(QString::fromUtf8(period.label));
    return labels;
}

std::optional<QUrl> websiteUrl(const std::optional<QString> &website)
{
    if (!website)
        return std::nullopt;
    // StrictMode makes a badly formed address invalid rather than corrected, after spaces at
    // either end are trimmed. An address without a scheme, with a scheme other than http or https,
    // or with no host gives none.
    const QUrl url(website->trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

InfoSection profile(const Company &company, const CompanyInfoState &state)
{
    struct Row {
        const char *label;
        std::optional<QString> value;
    };
    const std::optional<int64_t> employees = state.latestEmployeeCount();
    const Row rows[] = {
        { "🇺🇸 Country:", company.country },
        { "💻 Sector:", company.sector },
        { "💎 Industry:", company.industry },
        { "👨‍💼 Employees:",
            employees ? std::optional(QString::fromStdString(NumberFormat::grouped(*employees))) : std::nullopt },
        { "🌐 Website:", company.website },
    };
    InfoSection section = infoSection(ScreenStatus::Content);
    const bool hasWebsite = company.website.has_value();
    for (const Row &row : rows) {
        if (!row.value)
            continue;
        // Rows are told apart by their place in the array, so reordering it means changing the
        // indices 3 and 4 too.
        const bool isWebsite = &row == &rows[4];
        const bool isEmployees = &row == &rows[3];
        // The separator goes on every shown row but the website, and on the employees row only
        // when a website follows it. "link" is set only when websiteUrl accepts the address, so
        // other text shows unlinked.
        section.rows.append(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(row.label) },
            { QStringLiteral("value"), *row.value },
            { QStringLiteral("separator"), !isWebsite && !(isEmployees && !hasWebsite) },
            { QStringLiteral("link"), isWebsite && websiteUrl(row.value).has_value() } });
    }
    return section;
}

InfoSection marketData(const Company &company, double windowWidth)
{
    InfoSection section = infoSection(ScreenStatus::Content);
    section.columns = marketColumns(windowWidth);
    const auto tile = [&](const char *title, const QString &value, QColor colour = {}, bool titleStyle = false) {
        section.rows.append(QVariantMap { { QStringLiteral("title"), QString::fromUtf8(title) },
            { QStringLiteral("value"), value },
            { QStringLiteral("colour"), colour },
            { QStringLiteral("titleStyle"), titleStyle } });
    };
    // Tiles keep this fixed order, each skipped when missing or 0, except Market Cap, which shows
    // "-" when absent.
    if (shown(company.currentMid))
        tile("Last Price", NumberFormat::qDollars(*company.currentMid));
    if (shown(company.fiftyTwoWeekLow))
        tile("52w Low", NumberFormat::qDollars(*company.fiftyTwoWeekLow), ChartColors::red);
    if (shown(company.fiftyTwoWeekHigh))
        tile("52w High", NumberFormat::qDollars(*company.fiftyTwoWeekHigh), ChartColors::green);
    if (shown(company.beta))
        tile("Beta", NumberFormat::qFixed(*company.beta, 2), {}, true);
    tile("Market Cap", company.formattedMarketCap().value_or(QStringLiteral("-")));
    // Volume in millions to two places: 12,345,678 shows as 12.35M.
    if (shown(company.volume))
        tile("Avg Volume", NumberFormat::qFixed(*company.volume / 1'000'000.0, 2) + u'M');
    return section;
}

InfoSection healthScores(const CompanyInfoState &state)
{
    if (state.isLoadingQualityScores)
        return infoSection(ScreenStatus::Loading);
    // A failed load reads as no scores: its error text is not shown.
    if (state.qualityScores.isEmpty())
        return infoSection(ScreenStatus::Empty, QStringLiteral("No financial health scores available"));
    // The first record is taken as the latest; the scales give each score its text and a verdict
    // with its status and colour.
    const FinancialMetrics &latest = state.qualityScores.front();
    InfoSection section = infoSection(ScreenStatus::Content);
    section.headers = { QString(), QStringLiteral("Score"), QStringLiteral("Status"), QStringLiteral("Description") };
    const auto row = [&](const char *label,
                         const QString &score,
                         const CompanyQualityScales::Verdict &verdict,
                         const char *description) {
        section.rows.append(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(label) },
            { QStringLiteral("score"), score },
            { QStringLiteral("colour"), verdict.colour },
            { QStringLiteral("status"), verdict.status },
            { QStringLiteral("description"), QString::fromUtf8(description) } });
    };
    row("Altman Z-Score",
        CompanyQualityScales::zScoreText(latest.altmanZScore),
        CompanyQualityScales::altman(latest.altmanZScore),
        "Bankruptcy risk - higher is better");
    row("Piotroski F-Score",
        CompanyQualityScales::fScoreText(latest.piotroskiFScore),
        CompanyQualityScales::piotroski(latest.piotroskiFScore),
        "Financial strength (0-9 scale)");
    return section;
}

InfoSection shareholderReturns(const CompanyInfoState &state, const QString &ticker, double windowWidth)
{
    if (state.isLoadingShareholderReturns)
        return infoSection(ScreenStatus::Loading);
    if (state.shareholderReturnsError)
        return infoSection(ScreenStatus::Error,
            QStringLiteral("Error loading shareholder returns: ") + *state.shareholderReturnsError);
    const ShareholderReturnsTable &table = state.shareholderReturns;
    if (table.companyReturns.isEmpty() && table.spyReturns.isEmpty())
        return infoSection(ScreenStatus::Empty, QStringLiteral("No shareholder returns data available"));

    InfoSection section = infoSection(ScreenStatus::Content);
    // A blank first header sits above the row labels; the period headers use the short labels in
    // the list's order.
    section.headers.append(QString());
    const QStringList shownPeriods = returnPeriods(windowWidth);
    for (const Period &period : periods)
        if (shownPeriods.contains(QString::fromUtf8(period.label)))
            section.headers.append(QString::fromUtf8(period.shortLabel));
    const auto row = [&](const QString &label, const QMap<QString, double> &returns) {
        QVariantList cells;
        // Cells follow shownPeriods and look returns up by the full labels, such as "1 Month", so
        // a period the server names otherwise is never found.
        for (const QString &period : shownPeriods) {
            const auto found = returns.constFind(period);
            // A period the server did not send is no return of 0: it reads as missing.
            if (found == returns.constEnd())
                cells.append(QVariantMap {
                    { QStringLiteral("text"), QStringLiteral("—") }, { QStringLiteral("colour"), ChartColors::grey } });
            else
                cells.append(QVariantMap { { QStringLiteral("text"), QString(NumberFormat::qFixed(*found, 2) + u'%') },
                    { QStringLiteral("colour"), *found > 0 ? ChartColors::green : ChartColors::red } });
        }
        section.rows.append(QVariantMap { { QStringLiteral("label"), label }, { QStringLiteral("cells"), cells } });
    };
    // The market row comes first, then the company row, labelled by the table's ticker or, when
    // the table has none, the shown company's.
    row(QStringLiteral("Market"), table.spyReturns);
    row(table.companyTicker.isEmpty() ? ticker : table.companyTicker, table.companyReturns);
    return section;
}

InfoSection executives(const CompanyInfoState &state)
{
    if (state.isLoadingExecutives)
        return infoSection(ScreenStatus::Loading);
    if (state.executives.isEmpty())
        return infoSection(ScreenStatus::Empty);
    InfoSection section = infoSection(ScreenStatus::Content);
    // At most the first five executives, in the order the holder sorted them.
    for (const Executive &executive : state.executives.first(std::min<qsizetype>(5, state.executives.size())))
        section.rows.append(
            QVariantMap { { QStringLiteral("name"), executive.name }, { QStringLiteral("title"), executive.title } });
    return section;
}

InfoSection employees(const CompanyInfoState &state)
{
    if (state.isLoadingEmployeeCount)
        return infoSection(ScreenStatus::Loading);
    if (state.employeeCount.isEmpty())
        return infoSection(ScreenStatus::Empty);
    InfoSection section = infoSection(ScreenStatus::Content);
    section.text = QStringLiteral("Historical employee numbers can reveal a lot about how a company has grown, its "
                                  "stability, and how efficiently it operates.");
    // The state keeps the latest period first; the chart runs in time order.
    for (auto record = state.employeeCount.crbegin(); record != state.employeeCount.crend(); ++record)
        section.chartData.append(
            QVariantMap { { QStringLiteral("date"),
                              QDateTime::fromMSecsSinceEpoch(record->periodEnd.millisecondsSinceEpoch(), Qt::UTC) },
                { QStringLiteral("value"), double(record->employeeCount) },
                { QStringLiteral("name"), QStringLiteral("Employees") } });
    return section;
}

InfoSection compensation(const CompanyInfoState &state)
{
    // No loading or error check here: while compensation loads, or after it fails, an empty list
    // reads as Empty.
    if (state.executiveCompensation.isEmpty())
        return infoSection(ScreenStatus::Empty);
    InfoSection section = infoSection(ScreenStatus::Content);
    // The total shows as $0.00 when the state gives none.
    section.text = currency(state.totalExecutiveCompensation().value_or(0));
    const QList<ExecutiveCompensation> &records = state.executiveCompensation;
    for (const ExecutiveCompensation &record : records.first(std::min<qsizetype>(5, records.size())))
        section.rows.append(QVariantMap { { QStringLiteral("name"), record.executiveName },
            { QStringLiteral("year"), QString::number(record.fiscalYear) },
            { QStringLiteral("amount"), currency(clampedToInt64(record.totalCompensation)) } });
    return section;
}

QString currency(double amount)
{
    // Digits come from the absolute value and the sign goes before the "$", so -1234.5 starts with
    // "-$".
    const QString digits = NumberFormat::qGrouped(std::abs(amount), 2);
    return (amount < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString currency(int64_t amount)
{
    // The grouped digits with their sign, which goes before the "$" (the lowest amount has no positive
    // counterpart to take the digits from).
    const QString grouped = QString::fromStdString(NumberFormat::grouped(amount));
    // For a negative amount mid(1) drops the grouped text's own minus after "-$" is written; every
    // amount ends in ".00" to match the two places of the double overload.
    return amount < 0 ? QStringLiteral("-$") + grouped.mid(1) + QStringLiteral(".00")
                      : QStringLiteral("$") + grouped + QStringLiteral(".00");
}

} // namespace InfoSections
