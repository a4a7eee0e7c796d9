/*
 * Turns balance sheet records into the Balance Sheet tab's chart data, summary texts and AI
 * question prompts, through one shared service instance. The methods take the latest sheet or the
 * full history and keep no state between calls. In chart values and sums an absent amount counts
 * as 0. Some question texts instead print a lone absent amount as "null", so the prompt can tell
 * missing data from a real zero.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_balance_sheet_service.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>

namespace
{
// Every chart value and sum goes through this, so a missing amount draws as a zero bar or slice.
double orZero(const std::optional<double> &amount)
{
    return amount.value_or(0.0);
}

// Absent parts add as 0: a long-term debt of 5 with no short-term debt gives 5, and both absent
// gives 0, not absent.
double sum(const std::optional<double> &a, const std::optional<double> &b)
{
    return orZero(a) + orZero(b);
}

QString number(double value)
{
    return NumberFormat::qShortest(value);
}

// An amount as read: "null" when absent.
QString asRead(const std::optional<double> &amount)
{
    // Unlike number(orZero(...)), this keeps a missing amount visible in question texts.
    return amount ? number(*amount) : QStringLiteral("null");
}

QVariantMap slice(const QString &label, double value)
{
    // Name and group are the same label, so each slice forms its own group.
    return {
        { QStringLiteral("name"), label }, { QStringLiteral("group"), label }, { QStringLiteral("value"), value }
    };
}

QVariantMap point(const QDateTime &date, const QString &name, double value)
{
    // The name picks the series: totalDebt or totalEquity.
    return { { QStringLiteral("date"), date }, { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}

// These closing questions are shared by the two question pairs that end with them.
const QString debtAndEquityClosing = QStringLiteral("What does this indicate about the company's financial position?");
const QString entriesClosing = QStringLiteral("What do these entries indicate about the company's financial position?");
} // namespace

CompanyDetailTabBalanceSheetService &CompanyDetailTabBalanceSheetService::instance()
{
    // A function-local static is built on the first call and then shared by every caller; C++
    // makes that first initialisation thread-safe.
    static CompanyDetailTabBalanceSheetService service;
    return service;
}

std::optional<int> CompanyDetailTabBalanceSheetService::reportYear(const BalanceSheet &sheet)
{
    // The report date is preferred and the creation date is the fallback; with neither, the sheet
    // has no year.
    const std::optional<DateTime> &when = sheet.date ? sheet.date : sheet.createdAt;
    if (!when)
        return std::nullopt;
    return int(when->year());
}

QVariantMap CompanyDetailTabBalanceSheetService::prepareFinancialPositionData(const BalanceSheet &latest) const
{
    // Each term holds two bars, Assets then Liabilities, and the view reads them under the keys
    // shortTerm and longTerm.
    return {
        { QStringLiteral("shortTerm"),
            QVariantList { ChartPoints::barMap(QStringLiteral("Assets"), orZero(latest.totalCurrentAssets)),
                ChartPoints::barMap(QStringLiteral("Liabilities"), orZero(latest.totalCurrentLiabilities)) } },
        { QStringLiteral("longTerm"),
            QVariantList { ChartPoints::barMap(QStringLiteral("Assets"), orZero(latest.totalNonCurrentAssets)),
                ChartPoints::barMap(QStringLiteral("Liabilities"), orZero(latest.totalNonCurrentLiabilities)) } },
    };
}

QVariantMap CompanyDetailTabBalanceSheetService::generateFinancialPositionSummary(const BalanceSheet &latest) const
{
    // There is no sentence only when both amounts are absent; one absent side counts as 0. Assets
    // 100 with no liabilities reads as higher, and a tie also reads as higher because of >=.
    const auto verdict = [](const std::optional<double> &assets,
                             const std::optional<double> &liabilities,
                             const QString &term) -> std::optional<QString> {
        if (!assets && !liabilities)
            return std::nullopt;
        return orZero(assets) >= orZero(liabilities)
            ? QStringLiteral("Company's %1 term assets are higher than its %1 term liabilities. It might indicate "
                             "that company is able to meet its %1 term obligations.")
                  .arg(term)
            : QStringLiteral("Company's %1 term assets are lower than its %1 term liabilities. It might indicate "
                             "that company is not able to meet its %1 term obligations.")
                  .arg(term);
    };
    QVariantMap summary;
    // A key is inserted only when its verdict exists, so the map can have one key or none.
    if (auto text = verdict(latest.totalCurrentAssets, latest.totalCurrentLiabilities, QStringLiteral("short")))
        summary.insert(QStringLiteral("shortTerm"), *text);
    if (auto text = verdict(latest.totalNonCurrentAssets, latest.totalNonCurrentLiabilities, QStringLiteral("long")))
        summary.insert(QStringLiteral("longTerm"), *text);
    return summary;
}

QVariantList CompanyDetailTabBalanceSheetService::prepareDebtToEquityHistoryData(
    const std::vector<BalanceSheet> &history) const
{
    // The year is carried beside the map only so the entries can be sorted by it.
    struct Point {
        int year;
        QVariantMap map;
    };
    std::vector<Point> points;
    for (const BalanceSheet &sheet : history) {
        const std::optional<int> year = reportYear(sheet);
        // Sheets with no usable date are left out of the chart entirely.
        if (!year)
            continue;
        // The QDate/QTime constructor gives local time, so each point sits at midnight on 1
        // January.
        const QDateTime date(QDate(*year, 1, 1), QTime(0, 0));
        // Debt is pushed before equity, and the stable sort below keeps that pair order within a
        // year and keeps same-year sheets in input order.
        points.push_back(
            { *year, point(date, QStringLiteral("totalDebt"), sum(sheet.shortTermDebt, sheet.longTermDebt)) });
        points.push_back({ *year, point(date, QStringLiteral("totalEquity"), orZero(sheet.totalEquity)) });
    }
    // The chart runs oldest first whatever the input order. For sheets of 2023 then 2021, the
    // entries are 2021 debt, 2021 equity, 2023 debt, 2023 equity.
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.year < b.year; });
    QVariantList list;
    for (Point &entry : points)
        list.append(std::move(entry.map));
    return list;
}

QVariantList CompanyDetailTabBalanceSheetService::prepareBalanceSheetAssetsData(const BalanceSheet &latest) const
{
    // The long-term slice adds the other non-current assets to the total non-current assets.
    return {
        slice(QStringLiteral("Long Term and Other Assets"),
            sum(latest.totalNonCurrentAssets, latest.otherNonCurrentAssets)),
        slice(QStringLiteral("Cash and Short Term Investments"), orZero(latest.cashAndShortTermInvestments)),
        slice(QStringLiteral("Receivables"), orZero(latest.netReceivables)),
        slice(QStringLiteral("Inventory"), orZero(latest.inventory)),
        slice(QStringLiteral("Physical Assets"), orZero(latest.propertyPlantEquipmentNet)),
    };
}

QVariantList CompanyDetailTabBalanceSheetService::prepareBalanceSheetLiabilitiesData(const BalanceSheet &latest) const
{
    // Equity sits on this side with the liabilities. Other liabilities join current and
    // non-current, and debt joins short- and long-term debt, as in the debt chart.
    return {
        slice(QStringLiteral("Total Equity"), orZero(latest.totalEquity)),
        slice(QStringLiteral("Other Liabilities"),
            sum(latest.otherCurrentLiabilities, latest.otherNonCurrentLiabilities)),
        slice(QStringLiteral("Total Debt"), sum(latest.shortTermDebt, latest.longTermDebt)),
        slice(QStringLiteral("Account Payables"), orZero(latest.accountsPayable)),
    };
}

QString CompanyDetailTabBalanceSheetService::generateFinancialPositionAIQuestion(
    const Company &company, const BalanceSheet &latest) const
{
    // Each of the four amounts prints as "null" when absent.
    return QStringLiteral("What does the short term and long term financial position of the company (") + company.ticker
        + QStringLiteral(") indicate?\n\n") + QStringLiteral("Current short term assets of the company are ")
        + asRead(latest.totalCurrentAssets) + QStringLiteral(", and short term liabilities are ")
        + asRead(latest.totalCurrentLiabilities) + QStringLiteral("\n\n")
        + QStringLiteral("Current long term assets of the company are ") + asRead(latest.totalNonCurrentAssets)
        + QStringLiteral(", and long term liabilities are ") + asRead(latest.totalNonCurrentLiabilities)
        + QStringLiteral("\n\n") + debtAndEquityClosing;
}

QString CompanyDetailTabBalanceSheetService::generateDebtToEquityAIQuestion(
    const std::vector<BalanceSheet> &history) const
{
    // Lines keep the input order, not the chart's sorted year order.
    QString debt;
    QString equity;
    for (const BalanceSheet &sheet : history) {
        const std::optional<int> year = reportYear(sheet);
        if (!year)
            continue;
        // The same year rule as the chart applies, so undated sheets are skipped here too.
        const QString prefix = QStringLiteral("Year ") + QString::number(*year) + QStringLiteral(": ");
        // Debt is a sum, so missing debt prints as 0, while a missing equity prints as "null". A
        // sheet of 2022 with no amounts gives "Year 2022: 0" and "Year 2022: null".
        debt += prefix + number(sum(sheet.shortTermDebt, sheet.longTermDebt)) + QLatin1Char('\n');
        equity += prefix + asRead(sheet.totalEquity) + QLatin1Char('\n');
    }
    // An empty history still yields both headings, each followed by an empty list.
    return QStringLiteral("What does the debt to equity history of the company indicate?\n\n")
        + QStringLiteral("Total debt history of the company looks like this:\n") + debt
        + QStringLiteral("\nTotal equity history of the company looks like this:\n") + equity + QLatin1Char('\n')
        + debtAndEquityClosing;
}

// Absent amounts print as 0 here, unlike in the financial-position question.
QString CompanyDetailTabBalanceSheetService::generateBalanceSheetAssetsAIQuestion(
    const Company &company, const BalanceSheet &latest) const
{
    // The first line carries the non-current assets alone; the pie slice of the same name adds the other
    // non-current assets.
    return QStringLiteral("What do the balance sheet assets of the company (") + company.ticker
        + QStringLiteral(") indicate? Current balance sheet looks like this:\n") + QStringLiteral("\n\n")
        + QStringLiteral("Long Term and Other Assets: ") + number(orZero(latest.totalNonCurrentAssets))
        + QLatin1Char('\n') + QStringLiteral("Cash and Short Term Investments: ")
        + number(orZero(latest.cashAndShortTermInvestments)) + QLatin1Char('\n') + QStringLiteral("Receivables: ")
        + number(orZero(latest.netReceivables)) + QLatin1Char('\n') + QStringLiteral("Inventory: ")
        + number(orZero(latest.inventory)) + QLatin1Char('\n') + QStringLiteral("Physical Assets: ")
        + number(orZero(latest.propertyPlantEquipmentNet)) + QLatin1Char('\n') + entriesClosing;
}

QString CompanyDetailTabBalanceSheetService::generateBalanceSheetLiabilitiesAIQuestion(
    const Company &company, const BalanceSheet &latest) const
{
    // Each figure uses the same sum or fallback as its liabilities slice, so the prompt matches
    // the pie.
    return QStringLiteral("What do the balance sheet liabilities and equity of the company (") + company.ticker
        + QStringLiteral(") indicate? Current balance sheet looks like this:\n") + QStringLiteral("Total Equity: ")
        + number(orZero(latest.totalEquity)) + QLatin1Char('\n') + QStringLiteral("Other Liabilities: ")
        + number(sum(latest.otherCurrentLiabilities, latest.otherNonCurrentLiabilities)) + QLatin1Char('\n')
        + QStringLiteral("Total Debt: ") + number(sum(latest.shortTermDebt, latest.longTermDebt)) + QLatin1Char('\n')
        + QStringLiteral("Account Payables: ") + number(orZero(latest.accountsPayable)) + QLatin1Char('\n')
        + entriesClosing;
}
