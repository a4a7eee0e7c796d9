/*
 * Orders strategy items for the lists by selection, then trades, then name, and filters trades by
 * a strategy's id or name. The QVariant overload unwraps the lists, sorts them and rewraps the
 * result for QML.
 */
#include "app/features/options/blocs/strategy_sorter.h"

#include <algorithm>

namespace
{
bool hasTrade(const StrategyItem &strategy, const QList<Trade> &trades)
{
    if (!strategy.hasId())
        return false;
    const QString id = strategy.id();
    return std::any_of(trades.begin(), trades.end(), [&](const Trade &trade) {
        // Here the id is matched against both fields, unlike tradesByTypeOrName, which compares
        // strategyName with the readable name.
        return trade.strategyType == id || trade.strategyName == id;
    });
}

template <typename Keep> QList<Trade> tradesWhere(const QList<Trade> &trades, Keep keep)
{
    QList<Trade> kept;
    for (const Trade &trade : trades) {
        if (keep(trade))
            kept.append(trade);
    }
    return kept;
}
} // namespace

QList<StrategyItem> StrategySorter::sortStrategies(
    QList<StrategyItem> strategies, const QList<Trade> &trades, const QStringList &selectedIds)
{
    // The sort keys are computed once per item, so the comparator does no lookups or string
    // building on each comparison.
    struct Keyed {
        StrategyItem item;
        bool selected;
        bool withTrade;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(strategies.size()));
    for (StrategyItem &item : strategies) {
        const bool selected = item.hasId() && selectedIds.contains(item.id());
        const bool withTrade = hasTrade(item, trades);
        QString name = item.readableName();
        keyed.push_back({ std::move(item), selected, withTrade, std::move(name) });
    }
    // stable_sort keeps the input order for items whose flags and names are equal. Example: a
    // selected "B", an unselected "A" with a trade and an unselected "C" without one sort as B, A,
    // C.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.selected != b.selected)
            return a.selected;
        if (a.withTrade != b.withTrade)
            return a.withTrade;
        return a.name < b.name;
    });
    QList<StrategyItem> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (Keyed &entry : keyed)
        sorted.append(std::move(entry.item));
    return sorted;
}

QVariantList StrategySorter::sortStrategies(
    const QVariantList &strategies, const QVariantList &trades, const QStringList &selectedIds)
{
    return StrategyItem::toVariants(
        sortStrategies(StrategyItem::listFromVariants(strategies), TradeVariants::fromVariants(trades), selectedIds));
}

QList<Trade> StrategySorter::tradesByTypeOrName(const StrategyItem &strategy, const QList<Trade> &trades)
{
    const QString id = strategy.id();
    const QString name = strategy.readableName();
    return tradesWhere(trades, [&](const Trade &trade) {
        // An item without a strategy matches nothing, while one with a strategy but no id can
        // still match by name.
        return (strategy.hasId() && trade.strategyType == id) || (strategy.strategy() && trade.strategyName == name);
    });
}

QList<Trade> StrategySorter::tradesByType(const StrategyItem &strategy, const QList<Trade> &trades)
{
    const QString id = strategy.id();
    // An item without an id gets no trades, even when a trade's strategyType is empty.
    return tradesWhere(trades, [&](const Trade &trade) { return strategy.hasId() && trade.strategyType == id; });
}
