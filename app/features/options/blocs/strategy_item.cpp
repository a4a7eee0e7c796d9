/*
 * Wraps catalogue strategies in shared read-only handles for QML and derives their display texts
 * from them. It also converts items and trades to and from QVariant lists so views can hand them
 * back. Every accessor tolerates an empty item.
 */
#include "app/features/options/blocs/strategy_item.h"

#include "app/strategies/shared/strategy_catalogue.h"

StrategyItem::StrategyItem(std::shared_ptr<const Strategy> strategy)
    : m_strategy(std::move(strategy))
{
}

StrategyItem StrategyItem::withId(const QString &id)
{
    return StrategyItem(std::shared_ptr<const Strategy>(StrategyCatalogue::withId(id)));
}

QList<StrategyItem> StrategyItem::searchable()
{
    QList<StrategyItem> items;
    // Each strategy is moved out of the list that getAllStrategies returns and into shared
    // ownership, so the items, not that list, keep the strategies alive.
    for (std::unique_ptr<Strategy> &strategy : StrategyCatalogue::getAllStrategies())
        items.append(StrategyItem(std::shared_ptr<const Strategy>(std::move(strategy))));
    return items;
}

QString StrategyItem::id() const
{
    // The check goes through hasId, so an empty item or a strategy whose id is unset gives an
    // empty string instead of dereferencing.
    return hasId() ? *m_strategy->id() : QString();
}

bool StrategyItem::hasId() const
{
    return m_strategy && m_strategy->id().has_value();
}

QString StrategyItem::readableName() const
{
    return m_strategy ? m_strategy->getReadableName() : QString();
}

QString StrategyItem::graphImage() const
{
    return m_strategy ? m_strategy->graphImage() : QString();
}

QString StrategyItem::outlook() const
{
    if (!m_strategy)
        return QStringLiteral("N/A");
    const Strategy &s = *m_strategy;
    // The combined outlooks are tested first; otherwise a bullish and neutral strategy would stop
    // at the bullish rule. A strategy flagged both bullish and bearish reads "Neutral to Bullish"
    // when it is also neutral, and "🐂 Bullish" when it is not.
    if (s.isBullish() && s.isNeutral())
        return QStringLiteral("Neutral to Bullish");
    if (s.isBearish() && s.isNeutral())
        return QStringLiteral("Neutral to Bearish");
    if (s.isBullish())
        return QStringLiteral("🐂 Bullish");
    if (s.isBearish())
        return QStringLiteral("🐻 Bearish");
    if (s.isNeutral())
        return QStringLiteral("🐔 Neutral");
    return QStringLiteral("N/A");
}

StrategyItem StrategyItem::fromVariant(const QVariant &value)
{
    // The exact meta type is compared, so no conversion is tried and any other content yields the
    // empty item.
    return value.metaType() == QMetaType::fromType<StrategyItem>() ? value.value<StrategyItem>() : StrategyItem();
}

QList<StrategyItem> StrategyItem::listFromVariants(const QVariantList &values)
{
    QList<StrategyItem> items;
    items.reserve(values.size());
    for (const QVariant &value : values) {
        // Values of other types are dropped, so the result can be shorter than the input.
        if (value.metaType() == QMetaType::fromType<StrategyItem>())
            items.append(value.value<StrategyItem>());
    }
    return items;
}

QVariantList StrategyItem::toVariants(const QList<StrategyItem> &items)
{
    QVariantList values;
    values.reserve(items.size());
    for (const StrategyItem &item : items)
        values.append(QVariant::fromValue(item));
    return values;
}

QList<Trade> TradeVariants::fromVariants(const QVariantList &values)
{
    QList<Trade> trades;
    trades.reserve(values.size());
    for (const QVariant &value : values) {
        if (value.metaType() == QMetaType::fromType<Trade>())
            trades.append(*static_cast<const Trade *>(value.constData())); // Trade has no default for value<>()
    }
    return trades;
}

QVariantList TradeVariants::toVariants(const QList<Trade> &trades)
{
    QVariantList values;
    values.reserve(trades.size());
    for (const Trade &trade : trades)
        values.append(QVariant::fromValue(trade));
    return values;
}
