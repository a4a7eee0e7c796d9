/*
 * Computes the Dividends tab's derived figures from the latest statements and profile, and builds
 * each next state by copying the current one and replacing only the fields a Changes value
 * carries. Every figure treats the first income or cash-flow statement as the latest year. `pays`
 * is the shared test of a dividend per share above 0, used by the dividend check, the history and
 * the growth rate. Each calculation returns no value rather than reading an absent figure or
 * dividing by zero.
 */
#include "app/features/company/company_details/tabs/blocs/company_dividends_state.h"

#include "app/core/copy_with.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

using CopyWith::take;

const QString CompanyDividendsAlternativeState::earningsPayoutKey = QStringLiteral("earningsPayout");
const QString CompanyDividendsAlternativeState::divYieldKey = QStringLiteral("divYield");

namespace
{
bool pays(const IncomeStatement &statement)
{
    // An absent dividend per share reads as 0, so that statement never counts as paying.
    return statement.dividendPerShare.value_or(0.0) > 0.0;
}
} // namespace

bool CompanyDividendsAlternativeState::hasDividends() const
{
    if (!incomeStatements.isEmpty() && pays(incomeStatements.first()))
        return true;
    // Dividends paid are an outflow and so negative; an absent amount reads as 0 and counts as no
    // payment.
    return !cashFlowStatements.isEmpty() && cashFlowStatements.first().dividendsPaid.value_or(0.0) < 0.0;
}

std::optional<double> CompanyDividendsAlternativeState::calculatePayoutRatio() const
{
    if (incomeStatements.isEmpty() || cashFlowStatements.isEmpty())
        return std::nullopt;
    const std::optional<double> netIncome = incomeStatements.first().netIncome;
    const std::optional<double> paid = cashFlowStatements.first().dividendsPaid;
    if (!netIncome || !paid || *netIncome == 0.0)
        return std::nullopt;
    // The sign of the amount paid is dropped and the sign of net income is kept: paid -40 with net
    // income 100 gives 40, and with net income -100 gives -40.
    return std::abs(*paid) / *netIncome * 100.0;
}

std::optional<double> CompanyDividendsAlternativeState::calculateDividendYield() const
{
    if (incomeStatements.isEmpty() || !companyDetails || !companyDetails->currentPrice)
        return std::nullopt;
    const std::optional<double> perShare = incomeStatements.first().dividendPerShare;
    const double price = *companyDetails->currentPrice;
    if (!perShare || price == 0.0)
        return std::nullopt;
    // Example: a dividend of 2.00 per share at a price of 50 gives 4 per cent.
    return *perShare / price * 100.0;
}

QVariantList CompanyDividendsAlternativeState::getDividendHistory() const
{
    QList<const IncomeStatement *> paying;
    for (const IncomeStatement &statement : incomeStatements)
        if (statement.date && pays(statement))
            paying.append(&statement);
    // The result runs oldest first whatever order the list has; stable_sort keeps statements with
    // the same period end in their list order.
    std::stable_sort(paying.begin(), paying.end(), [](const IncomeStatement *a, const IncomeStatement *b) {
        return a->date->isBefore(*b->date);
    });
    QVariantList points;
    for (const IncomeStatement *statement : paying)
        points.append(
            QVariantMap { { QStringLiteral("date"),
                              QDateTime::fromMSecsSinceEpoch(statement->date->millisecondsSinceEpoch(), Qt::UTC) },
                { QStringLiteral("value"), *statement->dividendPerShare } });
    return points;
}

std::optional<double> CompanyDividendsAlternativeState::calculateDividendGrowthRate() const
{
    if (incomeStatements.size() < 2)
        return std::nullopt;
    // The recent year is the first paying statement, or the first statement when none pays; that
    // statement's dividend then fails the zero check below.
    const auto firstPaying = std::find_if(incomeStatements.begin(), incomeStatements.end(), pays);
    const IncomeStatement &recent = firstPaying != incomeStatements.end() ? *firstPaying : incomeStatements.first();
    if (!recent.date)
        return std::nullopt;
    const int64_t recentYear = recent.date->year();

    const IncomeStatement *older = nullptr;
    // The loop keeps the last match, so if two paying statements end five years back, the one
    // later in the list wins.
    for (const IncomeStatement &statement : incomeStatements)
        if (pays(statement) && statement.date && statement.date->year() == recentYear - 5)
            older = &statement;
    if (!older) {
        // Without such a match, the older year is the last paying statement in the list, else the
        // last statement.
        const auto lastPaying = std::find_if(incomeStatements.rbegin(), incomeStatements.rend(), pays);
        older = lastPaying != incomeStatements.rend() ? &*lastPaying : &incomeStatements.last();
    }
    // One payment is no growth, and the older year must end before the recent one.
    if (older == &recent || !older->date || !older->date->isBefore(*recent.date))
        return std::nullopt;
    const double recentDividend = recent.dividendPerShare.value_or(0.0);
    const double olderDividend = older->dividendPerShare.value_or(0.0);
    if (recentDividend == 0.0 || olderDividend == 0.0)
        return std::nullopt;
    // The span counts whole years and is at least 1. Example: 2.00 now and 1.00 five years before
    // give (2^(1/5) - 1) × 100, about 14.87 per cent.
    const double span = double(std::max<int64_t>(1, recentYear - older->date->year()));
    return (std::pow(recentDividend / olderDividend, 1.0 / span) - 1.0) * 100.0;
}

CompanyDividendsAlternativeState CompanyDividendsAlternativeState::copyWith(Changes c) const
{
    // Starting from a full copy means every field the Changes value leaves absent keeps its
    // current value; `take` replaces a field only when the change holds one.
    CompanyDividendsAlternativeState next = *this;
    take(next.incomeStatements, c.incomeStatements);
    take(next.cashFlowStatements, c.cashFlowStatements);
    take(next.financialRatios, c.financialRatios);
    take(next.companyDetails, c.companyDetails);
    take(next.marketAvgFinancialRatios, c.marketAvgFinancialRatios);
    take(next.industryAvgFinancialRatios, c.industryAvgFinancialRatios);
    take(next.sectorAvgFinancialRatios, c.sectorAvgFinancialRatios);
    take(next.isLoadingStatements, c.isLoadingStatements);
    take(next.isLoadingAverages, c.isLoadingAverages);
    take(next.isLoadingPeerAverages, c.isLoadingPeerAverages);
    take(next.error, c.error);
    take(next.hasLoadedData, c.hasLoadedData);
    take(next.descriptionPayoutRatioShown, c.descriptionPayoutRatioShown);
    take(next.descriptionDivPaidAndCapexCoverageRatioShown, c.descriptionDivPaidAndCapexCoverageRatioShown);
    take(next.showMore, c.showMore);
    return next;
}
