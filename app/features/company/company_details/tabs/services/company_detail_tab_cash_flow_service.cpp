/*
 * Builds the Cash Flow tab's chart maps and assistant questions from CashFlowStatement values. Two
 * tables, sources and uses, pair a label and a chart group with a pointer to a statement member,
 * so the pie data and the sources-and-uses question iterate over the same fields instead of naming
 * each one. The history functions read at most chartYears or questionYears statements from the
 * front of the list and date each one with statementYear. The chart functions then re-sort their
 * points oldest first, while the questions keep list order. Clock::now() enters only through
 * statementYear, for statements without a period-end date.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_cash_flow_service.h"

#include "app/core/clock.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_points.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace
{
using CashAmount = std::optional<double>;

// An absent amount and a reported zero look the same to every caller of this helper, so sums and
// sign tests never see an empty optional.
double amountOrZero(CashAmount amount)
{
    return amount.value_or(0.0);
}

// The optional itself is passed on, so CashFlowStatement::formatValue decides how an absent amount
// reads in a question.
QString money(CashAmount amount)
{
    return CashFlowStatement::formatValue(amount);
}

QVariantMap slice(const QString &name, const QString &group, double value)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("group"), group }, { QStringLiteral("value"), value } };
}

// Local midnight of 1 January of the year.
QDateTime yearStart(int64_t year)
{
    // The 64-bit year is narrowed to int because QDate takes an int year.
    return QDateTime(QDate(static_cast<int>(year), 1, 1), QTime(0, 0));
}

QVariantMap linePoint(const QDateTime &date, const QString &name, double value)
{
    return { { QStringLiteral("date"), date }, { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}

// The std::min keeps the count within the list, since QList::first(n) requires n to be no larger
// than the size. For example, a history of 2 with a count of 5 yields both statements, and an
// empty history yields an empty list.
QList<CashFlowStatement> firstOf(const QList<CashFlowStatement> &history, qsizetype count)
{
    return history.first(std::min(count, history.size()));
}

// Points of one date keep the order in which they were added.
void sortByDate(QVariantList &points)
{
    // Histories arrive latest first, so without this sort the lines would run from newest to
    // oldest. The stable sort keeps each year's series in the order they were appended.
    std::stable_sort(points.begin(), points.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("date")).toDateTime()
            < b.toMap().value(QStringLiteral("date")).toDateTime();
    });
}

// One table row. The pointer to member is read as s.*flow.amount, so a row can name any optional
// amount of a statement without a switch over fields.
struct Flow {
    const char *name;
    const char *group;
    CashAmount CashFlowStatement::*amount;
};

// Inflows, shown only when positive. The order matters: the question takes only the first
// questionFlows rows, so Investment Sales reaches the pie but never the question.
constexpr Flow sources[] = {
    { "Operating Activities", "Operations", &CashFlowStatement::netCashFromOperating },
    { "Share Issuance", "Financing", &CashFlowStatement::shareIssuance },
    { "Debt Issuance", "Financing", &CashFlowStatement::debtIssuance },
    { "Investment Sales", "Investing", &CashFlowStatement::saleOfInvestments },
};

// Outflows, stored as negative amounts. The question takes only Capital Expenditures, Dividends
// and Share Buybacks; Debt Repayment and Investment Purchases appear only in the pie.
constexpr Flow uses[] = {
    { "Capital Expenditures", "Investing", &CashFlowStatement::capitalExpenditures },
    { "Dividends", "Financing", &CashFlowStatement::dividendsPaid },
    { "Share Buybacks", "Financing", &CashFlowStatement::shareRepurchases },
    { "Debt Repayment", "Financing", &CashFlowStatement::debtRepayment },
    { "Investment Purchases", "Investing", &CashFlowStatement::purchaseOfInvestments },
};

// The sources and uses that the sources-and-uses question names: the first three of each.
constexpr qsizetype questionFlows = 3;
} // namespace

CompanyDetailTabCashFlowService &CompanyDetailTabCashFlowService::instance()
{
    // The function-local static is built on the first call and shared by every later one.
    static CompanyDetailTabCashFlowService service;
    return service;
}

int64_t CompanyDetailTabCashFlowService::statementYear(const CashFlowStatement &statement, qsizetype position)
{
    if (statement.date)
        return statement.date->year();
    // The fallback assumes that position p lies p years before the current year. For example, an
    // undated statement at position 2 gets the current year minus 2, whatever the dates of its
    // neighbours.
    return Clock::now().year() - position;
}

// Several bars add two signed fields, so they show a net figure. For example, a debt issuance of
// 500 and a repayment of -300 give a Debt bar of 200. The Other operating bar also folds in
// stock-based compensation. A statement with every amount absent gives twelve bars of 0.
QVariantMap CompanyDetailTabCashFlowService::prepareCashFlowActivitiesData(const CashFlowStatement &s) const
{
    return {
        { QStringLiteral("operating"),
            QVariantList { ChartPoints::barMap(QStringLiteral("Net Income"), amountOrZero(s.netIncome)),
                ChartPoints::barMap(QStringLiteral("D&A"), amountOrZero(s.depreciationAmortization)),
                ChartPoints::barMap(QStringLiteral("Working Capital"), amountOrZero(s.changeInWorkingCapital)),
                ChartPoints::barMap(QStringLiteral("Other"),
                    amountOrZero(s.otherOperatingActivities) + amountOrZero(s.stockBasedCompensation)) } },
        { QStringLiteral("investing"),
            QVariantList { ChartPoints::barMap(QStringLiteral("CapEx"), amountOrZero(s.capitalExpenditures)),
                ChartPoints::barMap(QStringLiteral("Investments"),
                    amountOrZero(s.purchaseOfInvestments) + amountOrZero(s.saleOfInvestments)),
                ChartPoints::barMap(QStringLiteral("Acquisitions"), amountOrZero(s.acquisitions)),
                ChartPoints::barMap(QStringLiteral("Other"), amountOrZero(s.otherInvestingActivities)) } },
        { QStringLiteral("financing"),
            QVariantList { ChartPoints::barMap(
                               QStringLiteral("Debt"), amountOrZero(s.debtIssuance) + amountOrZero(s.debtRepayment)),
                ChartPoints::barMap(
                    QStringLiteral("Equity"), amountOrZero(s.shareIssuance) + amountOrZero(s.shareRepurchases)),
                ChartPoints::barMap(QStringLiteral("Dividends"), amountOrZero(s.dividendsPaid)),
                ChartPoints::barMap(QStringLiteral("Other"), amountOrZero(s.otherFinancingActivities)) } },
    };
}

QVariantMap CompanyDetailTabCashFlowService::generateCashFlowAnalysisSummary(const CashFlowStatement &s) const
{
    QVariantMap summary;
    // Each verdict key is inserted only when that activity's net amount is present, so a view must
    // handle a missing key.
    if (s.netCashFromOperating) {
        const double operating = *s.netCashFromOperating;
        const double income = amountOrZero(s.netIncome);
        QString text;
        // A zero operating cash flow fails this test and gets the negative verdict, unlike
        // investing and financing, where zero counts as positive.
        if (operating > 0) {
            text = QStringLiteral("Positive operating cash flow indicates healthy business operations. ");
            // The second sentence needs a positive net income that differs from operating cash
            // flow. For example, an operating cash flow of 120 against an income of 100 adds the
            // earnings-quality sentence, while equal figures or an income of 0 or less add
            // nothing.
            if (income > 0 && operating > income)
                text += QStringLiteral("Operating cash flow exceeds net income, showing strong earnings quality.");
            else if (income > 0 && operating < income)
                text += QStringLiteral(
                    "Operating cash flow is less than net income, which may indicate accrual-based earnings.");
        } else {
            text = QStringLiteral(
                "Negative operating cash flow indicates the business is consuming cash in operations.");
        }
        summary.insert(QStringLiteral("operating"), text);
    }
    if (s.netCashFromInvesting) {
        QString text;
        if (*s.netCashFromInvesting >= 0) {
            text = QStringLiteral("Positive investing cash flow may indicate asset sales or investment liquidation.");
        } else {
            text = QStringLiteral("Negative investing cash flow suggests investment in growth. ");
            // An absent capital expenditure counts as 0 and adds no sentence.
            if (amountOrZero(s.capitalExpenditures) < 0)
                text += QStringLiteral("Capital expenditures indicate investment in infrastructure and assets.");
        }
        summary.insert(QStringLiteral("investing"), text);
    }
    if (s.netCashFromFinancing) {
        QString text;
        if (*s.netCashFromFinancing >= 0) {
            text = QStringLiteral("Positive financing cash flow indicates capital raising through debt or equity.");
        } else {
            text = QStringLiteral("Negative financing cash flow indicates cash returns to investors. ");
            // Either outflow being negative is enough to add the sentence; absent fields count as
            // 0.
            if (amountOrZero(s.dividendsPaid) < 0 || amountOrZero(s.shareRepurchases) < 0)
                text += QStringLiteral("Company is returning cash through dividends or share buybacks.");
        }
        summary.insert(QStringLiteral("financing"), text);
    }
    return summary;
}

QVariantList CompanyDetailTabCashFlowService::prepareFreeCashFlowTrendsData(
    const QList<CashFlowStatement> &history) const
{
    QVariantList points;
    const QList<CashFlowStatement> years = firstOf(history, chartYears);
    for (qsizetype p = 0; p < years.size(); ++p) {
        const CashFlowStatement &s = years[p];
        // Every series of one statement shares this date, which is what lets the stable sort keep
        // them grouped by year.
        const QDateTime date = yearStart(statementYear(s, p));
        points.append(linePoint(date, QStringLiteral("Operating CF"), amountOrZero(s.netCashFromOperating)));
        points.append(linePoint(date, QStringLiteral("Free Cash Flow"), amountOrZero(s.freeCashFlow)));
        // CapEx is plotted as a magnitude next to the other series. For example, capital
        // expenditures of -40 give a point of 40.
        points.append(linePoint(date, QStringLiteral("CapEx"), std::abs(amountOrZero(s.capitalExpenditures))));
    }
    sortByDate(points);
    return points;
}

QVariantList CompanyDetailTabCashFlowService::prepareCashSourcesData(const CashFlowStatement &s) const
{
    QVariantList entries;
    for (const Flow &flow : sources) {
        // A zero, negative or absent inflow gets no slice, and the slices follow the table's
        // order.
        if (const double amount = amountOrZero(s.*flow.amount); amount > 0)
            entries.append(slice(QLatin1String(flow.name), QLatin1String(flow.group), amount));
    }
    return entries;
}

QVariantList CompanyDetailTabCashFlowService::prepareCashUsesData(const CashFlowStatement &s) const
{
    QVariantList entries;
    for (const Flow &flow : uses) {
        // Each outflow is negated for the pie. For example, dividends of -25 give a slice of 25,
        // and a positive value in a use field gets no slice.
        if (const double amount = amountOrZero(s.*flow.amount); amount < 0)
            entries.append(slice(QLatin1String(flow.name), QLatin1String(flow.group), -amount));
    }
    return entries;
}

QVariantList CompanyDetailTabCashFlowService::prepareCashFlowQualityData(const QList<CashFlowStatement> &history) const
{
    QVariantList points;
    const QList<CashFlowStatement> years = firstOf(history, chartYears);
    for (qsizetype p = 0; p < years.size(); ++p) {
        const CashFlowStatement &s = years[p];
        const QDateTime date = yearStart(statementYear(s, p));
        const double operating = amountOrZero(s.netCashFromOperating);
        // Without net income there is no ratio to draw (not the operating cash flow over 1).
        if (s.netIncome) {
            const double income = *s.netIncome;
            // The ratio is a percent, and a zero income gives 0 instead of dividing. For example,
            // an operating cash flow of 150 and an income of 100 give 150.
            points.append(linePoint(date, QStringLiteral("CF/NI Ratio"), income == 0 ? 0.0 : operating / income * 100));
        }
        const double free = amountOrZero(s.freeCashFlow);
        // An absent operating cash flow counts as 0 and also gives 0. For example, a free cash
        // flow of 90 over an operating cash flow of 150 gives 60.
        points.append(linePoint(date, QStringLiteral("FCF Conversion"), operating == 0 ? 0.0 : free / operating * 100));
    }
    sortByDate(points);
    return points;
}

QString CompanyDetailTabCashFlowService::generateCashFlowActivitiesAIQuestion(
    const Company &company, const CashFlowStatement &s) const
{
    return QStringLiteral("Analyze the cash flow statement of ") + company.ticker
        + QStringLiteral(" and what it reveals about their financial health:\n\n")
        + QStringLiteral("Operating Cash Flow: ") + money(s.netCashFromOperating)
        + QStringLiteral("\nInvesting Cash Flow: ") + money(s.netCashFromInvesting)
        + QStringLiteral("\nFinancing Cash Flow: ") + money(s.netCashFromFinancing)
        + QStringLiteral("\nFree Cash Flow: ") + money(s.freeCashFlow)
        + QStringLiteral("\n\nWhat does this cash flow pattern indicate about the company's stage and strategy?");
}

QString CompanyDetailTabCashFlowService::generateFreeCashFlowTrendsAIQuestion(
    const QList<CashFlowStatement> &history) const
{
    QString text
        = QStringLiteral("What do the free cash flow trends tell us about this company's financial strength?\n\n"
                         "Recent free cash flow history:\n");
    // The years are listed in history order and are not re-sorted like the chart points.
    const QList<CashFlowStatement> years = firstOf(history, questionYears);
    for (qsizetype p = 0; p < years.size(); ++p) {
        const CashFlowStatement &s = years[p];
        text += u'\n' + QString::number(statementYear(s, p)) + QStringLiteral(":\n  Operating CF: ")
            + money(s.netCashFromOperating) + QStringLiteral("\n  CapEx: ") + money(s.capitalExpenditures)
            + QStringLiteral("\n  Free Cash Flow: ") + money(s.freeCashFlow) + u'\n';
    }
    return text + QStringLiteral("\nIs the company generating sustainable free cash flow? What are the trends?");
}

QString CompanyDetailTabCashFlowService::generateCashSourcesUsesAIQuestion(
    const Company &company, const CashFlowStatement &s) const
{
    QString text = QStringLiteral("How is ") + company.ticker
        + QStringLiteral(" sourcing and using its cash?\n\nMajor cash sources:\n");
    // The test uses amountOrZero, but the optional is formatted directly; a positive result means
    // the value is present.
    for (const Flow &flow : std::span(sources).first(questionFlows)) {
        if (amountOrZero(s.*flow.amount) > 0)
            text += QStringLiteral("  ") + QLatin1String(flow.name) + QStringLiteral(": ") + money(s.*flow.amount)
                + u'\n';
    }
    text += QStringLiteral("\nMajor cash uses:\n");
    for (const Flow &flow : std::span(uses).first(questionFlows)) {
        // Uses read as magnitudes here, without brackets.
        if (const double amount = amountOrZero(s.*flow.amount); amount < 0)
            text += QStringLiteral("  ") + QLatin1String(flow.name) + QStringLiteral(": ") + money(-amount) + u'\n';
    }
    return text + QStringLiteral("\nWhat does this tell us about their capital allocation priorities?");
}

QString CompanyDetailTabCashFlowService::generateCashFlowQualityAIQuestion(
    const Company &company, const QList<CashFlowStatement> &history) const
{
    QString text = QStringLiteral("Evaluate the quality of ") + company.ticker
        + QStringLiteral("'s earnings based on cash flow metrics:\n\n");
    const QList<CashFlowStatement> years = firstOf(history, questionYears);
    for (qsizetype p = 0; p < years.size(); ++p) {
        const CashFlowStatement &s = years[p];
        // Unlike the chart, the ratio here is a plain multiple, not a percent. For example, 150
        // over 100 passes 1.5 to qFixed, and "x" is appended. A zero income gives the 0 branch,
        // and an absent one stays "N/A".
        QString ratio = QStringLiteral("N/A");
        if (s.netIncome) {
            const double income = *s.netIncome;
            ratio = NumberFormat::qFixed(income == 0 ? 0.0 : amountOrZero(s.netCashFromOperating) / income, 2) + u'x';
        }
        text += QString::number(statementYear(s, p)) + QStringLiteral(": Operating CF/Net Income = ") + ratio + u'\n';
    }
    return text + QStringLiteral("\nWhat does this ratio tell us about earnings quality? Are earnings backed by cash?");
}
