/*
 * Computes CompanyTradesState's derived figures, its copy with changes and its equality. Insider
 * totals and the sentiment read the insider list; institutional figures group holdings by local
 * calendar quarter, the newest quarter standing for current ownership. The sentiment and the
 * recent congressional trades measure their windows back from Clock::now(), so they can change
 * over time for an unchanged state. Equality compares each list by size and shared data pointer,
 * not element by element.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_state.h"

#include "app/core/clock.h"
#include "app/core/copy_with.h"

#include <algorithm>
#include <cmath>
#include <map>

using CopyWith::take;

namespace
{
constexpr int sentimentDays = 180;
constexpr int congressionalDays = 90;
constexpr qsizetype topHolderCount = 10;

// The first day of the local calendar quarter that holds the moment, as microseconds.
int64_t quarterOf(const DateTime &moment)
{
    const DateTime::Fields fields = moment.toLocal().fields();
    // Month 8 gives (7 / 3) * 3 + 1 = 7, July 1; month 12 gives 10, October 1.
    const int firstMonth = (fields.month - 1) / 3 * 3 + 1;
    return DateTime::local(int(fields.year), firstMonth, 1).microsecondsSinceEpoch();
}

// Each quarter's summed share of the company, oldest first.
std::map<int64_t, double> ownershipByQuarter(const QList<InstitutionalHoldingV2> &holdings)
{
    std::map<int64_t, double> quarters;
    for (const InstitutionalHoldingV2 &holding : holdings)
        quarters[quarterOf(holding.reportDate)] += holding.percentOfShares.value_or(0);
    return quarters;
}

QList<InstitutionalHoldingV2> newestQuarter(const QList<InstitutionalHoldingV2> &holdings)
{
    if (holdings.isEmpty())
        return {};
    // The newest quarter is the maximum over all holdings, whatever their order.
    int64_t newest = quarterOf(holdings.front().reportDate);
    for (const InstitutionalHoldingV2 &holding : holdings)
        newest = std::max(newest, quarterOf(holding.reportDate));
    QList<InstitutionalHoldingV2> kept;
    for (const InstitutionalHoldingV2 &holding : holdings)
        if (quarterOf(holding.reportDate) == newest)
            kept.append(holding);
    return kept;
}

template <typename T> bool sameList(const QList<T> &a, const QList<T> &b)
{
    // QList copies that share data compare equal; equal contents in separate buffers compare
    // unequal, and so does a changed list.
    return a.size() == b.size() && a.constData() == b.constData();
}
} // namespace

double CompanyTradesState::totalInsiderBuying() const
{
    double total = 0;
    for (const InsiderTrading &trade : insiderTrading)
        if (trade.transactionCode == TransactionCode::purchase)
            total += trade.value.value_or(0);
    return total;
}

double CompanyTradesState::totalInsiderSelling() const
{
    double total = 0;
    for (const InsiderTrading &trade : insiderTrading)
        if (trade.transactionCode == TransactionCode::sale)
            total += std::abs(trade.value.value_or(0));
    return total;
}

QList<InstitutionalHoldingV2> CompanyTradesState::topInstitutionalHolders() const
{
    QList<InstitutionalHoldingV2> top = newestQuarter(institutionalHoldings);
    // Descending by shares; stable, so ties keep their order from the list.
    std::stable_sort(top.begin(), top.end(), [](const auto &a, const auto &b) { return a.shares > b.shares; });
    if (top.size() > topHolderCount)
        top.resize(topHolderCount);
    return top;
}

std::optional<double> CompanyTradesState::institutionalOwnershipPercentage() const
{
    // A non-empty list always gives a value, 0 when no percentages are known.
    if (institutionalHoldings.isEmpty())
        return std::nullopt;
    double total = 0;
    for (const InstitutionalHoldingV2 &holding : newestQuarter(institutionalHoldings))
        total += holding.percentOfShares.value_or(0);
    return total;
}

QList<CongressionalTrading> CompanyTradesState::recentCongressionalTrades() const
{
    const DateTime since = Clock::now().addDays(-congressionalDays);
    QList<CongressionalTrading> recent;
    for (const CongressionalTrading &trade : congressionalTrading)
        if (trade.transactionDate.isAfter(since))
            recent.append(trade);
    return recent;
}

QString CompanyTradesState::insiderSentiment() const
{
    if (insiderTrading.isEmpty())
        return QStringLiteral("No Data");
    const DateTime since = Clock::now().addDays(-sentimentDays);
    double buyValue = 0;
    double sellValue = 0;
    int buys = 0;
    int sells = 0;
    bool anyRecent = false;
    for (const InsiderTrading &trade : insiderTrading) {
        if (!trade.reportedDate.isAfter(since))
            continue;
        // Any recent trade counts, so recent trades with no purchases or sales lead to "Neutral".
        anyRecent = true;
        if (trade.transactionCode == TransactionCode::purchase) {
            buyValue += trade.value.value_or(0);
            ++buys;
        } else if (trade.transactionCode == TransactionCode::sale) {
            sellValue += std::abs(trade.value.value_or(0));
            ++sells;
        }
    }
    if (!anyRecent)
        return QStringLiteral("No Recent Activity");
    // Values decide before counts: buys of 3,000 against sells of 1,000 are Bullish; 1,500 against
    // 1,000 passes to the counts, where 3 buys against 1 sale give Slightly Bullish.
    if (buyValue > 2 * sellValue)
        return QStringLiteral("Bullish");
    if (sellValue > 2 * buyValue)
        return QStringLiteral("Bearish");
    if (buys > 1.5 * sells)
        return QStringLiteral("Slightly Bullish");
    if (sells > 1.5 * buys)
        return QStringLiteral("Slightly Bearish");
    return QStringLiteral("Neutral");
}

std::optional<double> CompanyTradesState::institutionalOwnershipChange() const
{
    // Fewer than two holdings cannot span two quarters.
    if (institutionalHoldings.size() < 2)
        return std::nullopt;
    const std::map<int64_t, double> quarters = ownershipByQuarter(institutionalHoldings);
    if (quarters.size() < 2)
        return std::nullopt;
    const auto newest = quarters.rbegin();
    // The newest quarter minus the one before it in the map, which skips missing quarters: Q3 at
    // 65.4 and Q1 at 64.0 give 1.4.
    return newest->second - std::next(newest)->second;
}

CompanyTradesState CompanyTradesState::copyWith(Changes c) const
{
    // Starts from a full copy, so fields that take leaves untouched keep this state's values.
    CompanyTradesState next = *this;
    take(next.insiderTrading, c.insiderTrading);
    take(next.congressionalTrading, c.congressionalTrading);
    take(next.institutionalHoldings, c.institutionalHoldings);
    take(next.majorShareholders, c.majorShareholders);
    take(next.isLoadingInsiderTrading, c.isLoadingInsiderTrading);
    take(next.isLoadingCongressionalTrading, c.isLoadingCongressionalTrading);
    take(next.isLoadingInstitutionalHoldings, c.isLoadingInstitutionalHoldings);
    take(next.isLoadingMajorShareholders, c.isLoadingMajorShareholders);
    take(next.insiderTradingError, c.insiderTradingError);
    take(next.hasLoadedData, c.hasLoadedData);
    return next;
}

bool operator==(const CompanyTradesState &a, const CompanyTradesState &b)
{
    return sameList(a.insiderTrading, b.insiderTrading) && sameList(a.congressionalTrading, b.congressionalTrading)
        && sameList(a.institutionalHoldings, b.institutionalHoldings)
        && sameList(a.majorShareholders, b.majorShareholders) && a.isLoadingInsiderTrading == b.isLoadingInsiderTrading
        && a.isLoadingCongressionalTrading == b.isLoadingCongressionalTrading
        && a.isLoadingInstitutionalHoldings == b.isLoadingInstitutionalHoldings
        && a.isLoadingMajorShareholders == b.isLoadingMajorShareholders
        && a.insiderTradingError == b.insiderTradingError && a.hasLoadedData == b.hasLoadedData;
}
