#pragma once

#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A strategy kind as views carry it: a shared Strategy that nobody changes, behind a value that QML can hold
// and hand back. Its display texts are made here.
struct StrategyItem {
    Q_GADGET
    QML_VALUE_TYPE(strategyItem)
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString readableName READ readableName)
    Q_PROPERTY(QString graphImage READ graphImage)
    Q_PROPERTY(QString outlook READ outlook)

public:
    StrategyItem() = default;
    explicit StrategyItem(std::shared_ptr<const Strategy> strategy);

    // The catalogue's instance for any kind id.
    static StrategyItem withId(const QString &id);
    // The sixteen searchable kinds in the strategies list's order.
    static QList<StrategyItem> searchable();

    const Strategy *strategy() const { return m_strategy.get(); }
    // Empty without a strategy or id.
    QString id() const;
    bool hasId() const;
    QString readableName() const;
    // "assets/strategies/<ID>.png".
    QString graphImage() const;
    // The market outlook from the strategy's flags, the first rule that matches: "Neutral to Bullish",
    // "Neutral to Bearish", "🐂 Bullish", "🐻 Bearish", "🐔 Neutral", else "N/A".
    QString outlook() const;

    // A strategy item held by the variant, or an empty item.
    static StrategyItem fromVariant(const QVariant &value);
    static QList<StrategyItem> listFromVariants(const QVariantList &values);
    static QVariantList toVariants(const QList<StrategyItem> &items);

    friend bool operator==(const StrategyItem &a, const StrategyItem &b) { return a.m_strategy == b.m_strategy; }

private:
    std::shared_ptr<const Strategy> m_strategy;
};

// Trades as views carry them: each a QVariant holding a Trade.
namespace TradeVariants
{
// The trades among the values (other values are left out).
QList<Trade> fromVariants(const QVariantList &values);
QVariantList toVariants(const QList<Trade> &trades);
} // namespace TradeVariants

// The catalogue's strategies for views.
class StrategyItems : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static StrategyItem withId(const QString &id) { return StrategyItem::withId(id); }
    Q_INVOKABLE static QVariantList searchable() { return StrategyItem::toVariants(StrategyItem::searchable()); }
};
