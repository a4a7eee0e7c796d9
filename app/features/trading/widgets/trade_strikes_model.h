#pragma once

#include "app/blocs/list_model.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The texts of a trade's legs in the three layouts of the legs view.
namespace TradeStrikes
{
// "Sell 1 x $150.00 Put": the default layout's line of a leg with a strike.
QString legLine(const TradeLegV2 &leg);
// "-1x $150P": the minimal layout's code of a leg with a strike.
QString legCode(const TradeLegV2 &leg);
// A code's strike: a whole strike as a whole number ("150"), any other with its decimals ("152.5"), so a
// code never names a strike that is not listed; "NaN" and the shortest form of 1e21 or more as they are.
QString strikeCode(double strike);
bool isCall(const TradeLegV2 &leg);

// One side of a strike row of the grid: "+2" or "-1" (or "-" for no leg or quantity 0), the premium
// ("$1.25", or empty), and the tone that picks the colour ("buyCall", "sellCall", "buyPut", "sellPut", or
// empty for the empty cell).
struct LegCell {
    QString quantity = QStringLiteral("-");
    QString premium;
    QString tone;
    friend bool operator==(const LegCell &, const LegCell &) = default;
};
struct StrikeRow {
    QString strike; // "$150.00"
    LegCell call;
    LegCell put;
    friend bool operator==(const StrikeRow &, const StrikeRow &) = default;
};
// The legs of one expiration day: the heading "Expiration: 2025-03-21" and the grid's rows by strike.
struct ExpirationGroup {
    QString heading;
    QList<StrikeRow> rows;
    friend bool operator==(const ExpirationGroup &, const ExpirationGroup &) = default;
};
// The maximal layout: the legs with an expiration grouped by its calendar day, in the order of each
// day's first leg.
QList<ExpirationGroup> expirationGroups(const QList<TradeLegV2> &legs);
} // namespace TradeStrikes

// One row of the legs view: a leg's line or code (default and minimal layouts) or an expiration's grid
// (maximal layout).
struct TradeStrikesRow {
    QString text;
    bool isCall = false;
    QString heading;
    QVariantList strikeRows; // maps: strike, callQuantity, callPremium, callTone, putQuantity, putPremium, putTone
    friend bool operator==(const TradeStrikesRow &, const TradeStrikesRow &) = default;
};

// The legs view's rows for a trade. `layout` is "none" for a trade without legs, else "minimal" (minimal or
// minimalInRow), "maximal" or "default"; `emptyText` is "No strikes" in the minimal layout when no leg has
// a strike.
class TradeStrikesModel : public RowListModel<TradeStrikesRow>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant trade READ trade WRITE setTrade NOTIFY changed)
    Q_PROPERTY(bool minimal READ minimal WRITE setMinimal NOTIFY changed)
    Q_PROPERTY(bool maximal READ maximal WRITE setMaximal NOTIFY changed)
    Q_PROPERTY(bool minimalInRow READ minimalInRow WRITE setMinimalInRow NOTIFY changed)
    Q_PROPERTY(QString layout READ layout NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit TradeStrikesModel(QObject *parent = nullptr);

    const QVariant &trade() const { return m_trade; }
    // A QVariant holding a Trade; anything else counts as a trade without legs.
    void setTrade(const QVariant &trade);
    bool minimal() const { return m_minimal; }
    void setMinimal(bool minimal);
    bool maximal() const { return m_maximal; }
    void setMaximal(bool maximal);
    bool minimalInRow() const { return m_minimalInRow; }
    void setMinimalInRow(bool minimalInRow);
    const QString &layout() const { return m_layout; }
    const QString &emptyText() const { return m_emptyText; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QVariant m_trade;
    bool m_minimal = false;
    bool m_maximal = false;
    bool m_minimalInRow = false;
    QString m_layout = QStringLiteral("none");
    QString m_emptyText;
};
