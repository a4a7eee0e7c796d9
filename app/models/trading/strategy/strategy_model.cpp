/*
 * Implements the base strategy. It holds the settings and the chain, runs a kind's generator over
 * one option or over a whole chain through a CandidateCollector, drops duplicate trades, and
 * builds the display rows for a trade. Every run goes through runGenerator, which wraps the
 * virtual generateCandidates between beginBatch and endBatch. candidatesFor keeps every candidate
 * built from one option. findTrades asks the collector for the best five across the chain and
 * stops as soon as the collector reports that it is settled. The row builders read only the trade
 * and the short flag.
 */
#include "app/models/trading/strategy/strategy_model.h"

#include "app/models/trading/strategy/candidate_collector.h"
#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{

// The points become the row's value, formatted with two decimals.
DisplayRow pointsRow(const QString &title, double points)
{
    return { title, NumberFormat::qFixed(points, 2) };
}

} // namespace

Strategy::Strategy(StrategySettings settings)
    : m_settings(std::move(settings))
{
    // Passing the chain through setOptionChain means settings given without a chain still end up
    // with the placeholder chain, so optionChain() can always dereference it.
    setOptionChain(std::move(m_settings.optionChain));
}

void Strategy::setOptionChain(std::shared_ptr<const OptionChain> chain)
{
    // A null chain is replaced by a new empty shared chain. A non-null chain is kept as given and
    // shared, not copied.
    m_settings.optionChain = chain ? std::move(chain) : std::make_shared<const OptionChain>();
}

std::vector<Trade> Strategy::generateTradeIfAny(const Option &option, const StrategyFilterOption &filterOptions) const
{
    // Every candidate that the option yields is turned into a trade, in the order it was built.
    return candidatesFor(option, filterOptions).takeTrades();
}

CandidateList Strategy::candidatesFor(const Option &option, const StrategyFilterOption &filterOptions) const
{
    // KeepAll keeps every candidate. The collector is also told whether this kind rates its
    // candidates, as the kind reports through ratesCandidates.
    CandidateCollector collector(CandidateCollector::Mode::KeepAll, ratesCandidates());
    runGenerator(option, filterOptions, collector);
    return collector.takeCandidates();
}

// The base kind builds nothing, so a plain Strategy finds no trades.
void Strategy::generateCandidates(const Option &, const StrategyFilterOption &, CandidateCollector &) const { }

void Strategy::runGenerator(
    const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const
{
    // Each generator call is wrapped in exactly one batch. This method is the only place in the
    // base that opens or closes a batch.
    collector.beginBatch();
    generateCandidates(option, filterOptions, collector);
    collector.endBatch();
}

std::vector<Trade> Strategy::findTrades(const StrategyFilterOption &filterOptions) const
{
    CandidateCollector collector(CandidateCollector::Mode::BestFive, ratesCandidates());
    // A strategy without an id is never treated as neutral and takes the per-option path.
    const bool neutral = id() && isNeutralKind(*id());
    for (const OptionChainExpiration &expiration : optionChain().expirations()) {
        const int64_t daysLeft = OptionChain::daysToExpiration(expiration.expiration);
        // Both ends of the window are inclusive. With the defaults of 30 and 55, expirations 30
        // and 55 days away are searched, while 29 and 56 are skipped.
        if (daysLeft > maxDte() || daysLeft < minDte())
            continue;
        const OptionChainSide *side = expiration.side(sideToCheck());
        // An expiration that lacks the side being checked contributes nothing.
        if (!side)
            continue;
        const auto options = side->options();
        if (neutral) {
            // The generator picks its own legs; it only needs to know the expiration. An expiration
            // without options on this side has nothing to pair.
            if (!options.empty())
                runGenerator(options.front(), filterOptions, collector);
        } else {
            for (const Option &option : options) {
                // The absolute value lets put deltas, which are negative, use the same window as
                // calls. With minDelta 0.2 and the default maxDelta 0.5, a put at -0.35 is run and
                // one at -0.6 is skipped.
                const double delta = std::abs(option.delta);
                if (delta > maxDelta() || delta < minDelta())
                    continue;
                runGenerator(option, filterOptions, collector);
                // Once the collector needs no more candidates, the remaining options of this
                // expiration are skipped, and the check below also ends the outer loop.
                if (collector.isSettled())
                    break;
            }
        }
        if (collector.isSettled())
            break;
    }
    return collector.takeTrades();
}

// Indexes the kept trades by DuplicateKey, then erases each batch trade that matches a kept one on
// key and strategyType. The batch is returned by reference, so the call can be chained.
std::vector<Trade> &Strategy::cleanTrades(std::vector<Trade> &batch, const std::vector<Trade> &kept)
{
    // A multimap is used because kept trades of different kinds can share the same legs and price.
    std::unordered_multimap<DuplicateKey, const Trade *, DuplicateKeyHash> keptByKey;
    for (const Trade &trade : kept)
        keptByKey.emplace(DuplicateKey::of(trade), &trade);
    // The same legs and price duplicate a kept trade of the same kind only.
    std::erase_if(batch, [&keptByKey](const Trade &trade) {
        const auto [first, last] = keptByKey.equal_range(DuplicateKey::of(trade));
        // strategyType is optional, so two trades that both lack a type count as the same kind.
        return std::any_of(
            first, last, [&trade](const auto &entry) { return entry.second->strategyType == trade.strategyType; });
    });
    return batch;
}

std::vector<DisplayRow> Strategy::tradeStats(const Trade &trade) const
{
    // A list of break-evens (carried, or worked out from the legs) gives its first as the lower and its last
    // as the upper one, also when it holds one; a lone `breakEvenPrice` is the upper one only. A figure the
    // trade does not carry reads "-".
    const QList<double> breakEvens = trade.knownBreakEvens();
    // An empty carried list counts as not carried, so a lone breakEvenPrice next to it is still
    // treated as the upper one only.
    const bool carriesList = trade.breakEvenPrices && !trade.breakEvenPrices->isEmpty();
    const bool loneBreakEven = !carriesList && trade.breakEvenPrice;
    // For example, break-evens [95, 105] give lower 95 and upper 105. [100] gives 100 for both. No
    // list with breakEvenPrice 100 gives lower "-" and upper 100.
    const std::optional<double> lowerBreakEven
        = breakEvens.isEmpty() || loneBreakEven ? std::nullopt : std::optional(breakEvens.first());
    const std::optional<double> upperBreakEven = breakEvens.isEmpty() ? std::nullopt : std::optional(breakEvens.last());
    // A missing maxProfit or maxLoss shows as zero rather than "-", and the loss is always shown
    // as a positive amount.
    return {
        entryRow(trade),
        { QStringLiteral("💰 Potential Profit"), dollars(trade.forPosition(trade.maxProfit.value_or(0.0))) },
        { QStringLiteral("📉 Potential Loss"), dollars(trade.forPosition(std::abs(trade.maxLoss.value_or(0.0)))) },
        { QStringLiteral("💰 Lower Breakeven"), dollarsOrDash(lowerBreakEven) },
        { QStringLiteral("💰 Upper Breakeven"), dollarsOrDash(upperBreakEven) },
        { QStringLiteral("💰 Upper threshold"), dollarsOrDash(trade.expectedMoveUp), RowColor::Default, QString() },
        { QStringLiteral("💰 Lower price threshold"),
            dollarsOrDash(trade.expectedMoveDown),
            RowColor::Default,
            QString() },
    };
}

DisplayRow Strategy::entryRow(const Trade &trade) const
{
    // The sign of the entry price is not looked at; only isShort() chooses the label and the
    // colour.
    return { isShort() ? QStringLiteral("Credit") : QStringLiteral("Debit"),
        dollars(trade.forPosition(trade.entryPrice)),
        isShort() ? RowColor::Red : RowColor::Green };
}

std::vector<DisplayRow> Strategy::tradeDescription(const Trade &, const StrategyFilterOption &) const
{
    // The base kind has no checks, so its checklist is empty.
    return {};
}

QString Strategy::getReadableName() const
{
    // An unnamed strategy reads "Strategy".
    return name().value_or(QStringLiteral("Strategy"));
}

std::vector<DisplayRow> Strategy::tradePointsDescription(const Trade &trade) const
{
    // Only the rating returned by bestTradeRating is described.
    const TradeRating rating = trade.bestTradeRating();
    // The total row always comes first, even when it is zero. Each part below is listed only when
    // it is non-zero.
    std::vector<DisplayRow> rows { pointsRow(QStringLiteral("Total points"), rating.points) };
    const auto addWhenScored = [&rows](const QString &title, double points) {
        if (points != 0.0)
            rows.push_back(pointsRow(title, points));
    };
    // Handled apart from addWhenScored only because this row also carries a subtitle.
    if (rating.probabilityOfProfitPoints != 0.0) {
        DisplayRow row = pointsRow(QStringLiteral("Probability of Profit"), rating.probabilityOfProfitPoints);
        row.subtitle = QStringLiteral("Points for trade's probability of profit");
        rows.push_back(row);
    }
    addWhenScored(QStringLiteral("Required Price Move Percentile points"), rating.percentilePoints);
    addWhenScored(QStringLiteral("Premium points"), rating.optionsPremium);
    addWhenScored(QStringLiteral("Probability of Reaching Target price points"), rating.probabilityOfReachingTarget);
    // One rating part is labelled by direction: margin to return for short kinds, profit to debit
    // for long ones.
    addWhenScored(isShort() ? QStringLiteral("Margin to Return points") : QStringLiteral("Profit to Debit points"),
        rating.lockedFundsToProfit);
    addWhenScored(QStringLiteral("Optimal Trade Points"), rating.isOkPoints);
    return rows;
}

QString Strategy::graphImage() const
{
    // A strategy without an id gets the path "assets/strategies/.png".
    return graphImageFor(id().value_or(QString()));
}

QString Strategy::graphImageFor(const QString &id)
{
    return QStringLiteral("assets/strategies/") + id + QStringLiteral(".png");
}

bool Strategy::isNeutralKind(const QString &id)
{
    // The list is built once on first use. The lookup is exact and case-sensitive.
    static const QStringList neutralKinds = { QStringLiteral("SHORT_IRON_CONDOR"),
        QStringLiteral("SHORT_BUTTERFLY"),
        QStringLiteral("SHORT_STRANGLE"),
        QStringLiteral("SHORT_STRADDLE"),
        QStringLiteral("LONG_IRON_CONDOR"),
        QStringLiteral("LONG_BUTTERFLY"),
        QStringLiteral("LONG_STRANGLE"),
        QStringLiteral("LONG_STRADDLE") };
    return neutralKinds.contains(id);
}
