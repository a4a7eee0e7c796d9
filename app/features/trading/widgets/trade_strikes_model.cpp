/*
 * Builds the texts of a trade's legs for the legs view in three layouts and loads them into a list
 * model. The TradeStrikes functions format a single leg as a line or a compact code, and group
 * legs by expiration day into a strike grid with a call cell and a put cell. TradeStrikesModel
 * holds the trade and three layout flags. Each setter reruns rebuild, which picks the layout,
 * regenerates every row, replaces the model's contents and emits changed.
 */
#include "app/features/trading/widgets/trade_strikes_model.h"

#include "app/utils/number_format.h"

#include <QDate>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace
{
// Default and minimal rows fill text and isCall; maximal rows fill heading and strikeRows.
constexpr RowRole<TradeStrikesRow> strikesRoles[] = {
    { "text", [](const TradeStrikesRow &row) -> QVariant { return row.text; } },
    { "isCall", [](const TradeStrikesRow &row) -> QVariant { return row.isCall; } },
    { "heading", [](const TradeStrikesRow &row) -> QVariant { return row.heading; } },
    { "strikeRows", [](const TradeStrikesRow &row) -> QVariant { return row.strikeRows; } },
};

// False for a leg with no option type, so such a leg is neither a call nor a put here.
bool hasOptionType(const TradeLegV2 &leg, QLatin1String type)
{
    return leg.optionType && *leg.optionType == type;
}

QString quantityWithSign(const TradeLegV2 &leg)
{
    return (leg.action == LegAction::BUY ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(leg.quantity);
}

// A null leg gives the empty cell. A leg with quantity 0 keeps its tone but shows "-". For
// example, selling 1 in the puts column at premium 1.25 gives "-1", "$1.25" and "sellPut".
TradeStrikes::LegCell legCell(const TradeLegV2 *leg, bool callsColumn)
{
    TradeStrikes::LegCell cell;
    if (!leg)
        return cell;
    const bool buy = leg->action == LegAction::BUY;
    cell.tone = QString(buy ? "buy" : "sell") + (callsColumn ? "Call" : "Put");
    if (leg->quantity == 0)
        return cell;
    cell.quantity = quantityWithSign(*leg);
    if (leg->premium)
        cell.premium = QStringLiteral("$") + NumberFormat::qFixed(*leg->premium, 2);
    return cell;
}

// Flattens a grid row into a map with the keys the view reads from strikeRows.
QVariantMap rowMap(const TradeStrikes::StrikeRow &row)
{
    return { { QStringLiteral("strike"), row.strike },
        { QStringLiteral("callQuantity"), row.call.quantity },
        { QStringLiteral("callPremium"), row.call.premium },
        { QStringLiteral("callTone"), row.call.tone },
        { QStringLiteral("putQuantity"), row.put.quantity },
        { QStringLiteral("putPremium"), row.put.premium },
        { QStringLiteral("putTone"), row.put.tone } };
}
} // namespace

bool TradeStrikes::isCall(const TradeLegV2 &leg)
{
    return hasOptionType(leg, QLatin1String("CALL"));
}

// A leg without a strike reads "$0.00", and any leg that is not a call, including one with no
// option type, reads as a put.
QString TradeStrikes::legLine(const TradeLegV2 &leg)
{
    return (leg.action == LegAction::BUY ? QStringLiteral("Buy ") : QStringLiteral("Sell "))
        + QString::number(leg.quantity) + QStringLiteral(" x $") + NumberFormat::qFixed(leg.strike.value_or(0.0), 2)
        + (isCall(leg) ? QStringLiteral(" Call") : QStringLiteral(" Put"));
}

QString TradeStrikes::strikeCode(double strike)
{
    // Strikes are listed in cents; the noise of arithmetic on them is not a decimal of theirs.
    const double listed = NumberFormat::withoutNoise(strike);
    // A fractional strike keeps its shortest decimals, so 152.5 gives "152.5". A whole strike, NaN
    // or a magnitude of 1e21 or more goes to the fixed format with no decimals, so 150 gives
    // "150".
    if (std::isfinite(listed) && std::fabs(listed) < 1e21 && listed != std::trunc(listed))
        return NumberFormat::qShortest(listed);
    return NumberFormat::qFixed(strike, 0);
}

QString TradeStrikes::legCode(const TradeLegV2 &leg)
{
    return quantityWithSign(leg) + QStringLiteral("x $") + strikeCode(leg.strike.value_or(0.0))
        + (isCall(leg) ? QStringLiteral("C") : QStringLiteral("P"));
}

QList<TradeStrikes::ExpirationGroup> TradeStrikes::expirationGroups(const QList<TradeLegV2> &legs)
{
    // The calendar day of the expiration as stored, in the order of each day's first leg.
    QList<QDate> days;
    // Kept parallel to days: dayLegs[i] holds the legs of days[i].
    QList<QList<TradeLegV2>> dayLegs;
    for (const TradeLegV2 &leg : legs) {
        if (!leg.expiration)
            continue;
        const DateTime::Fields fields = leg.expiration->fields();
        // The day comes from the stored fields, with no conversion to local time.
        const QDate day(int(fields.year), fields.month, fields.day);
        const qsizetype at = days.indexOf(day);
        if (at >= 0) {
            dayLegs[at].append(leg);
        } else {
            days.append(day);
            dayLegs.append({ leg });
        }
    }
    QList<ExpirationGroup> groups;
    for (qsizetype i = 0; i < days.size(); ++i) {
        QList<TradeLegV2> sorted = dayLegs[i];
        // The sort is stable, so legs with equal strikes keep their input order, which decides
        // which leg first() finds. A missing strike sorts as 0.
        std::stable_sort(sorted.begin(), sorted.end(), [](const TradeLegV2 &a, const TradeLegV2 &b) {
            return a.strike.value_or(0.0) < b.strike.value_or(0.0);
        });
        std::vector<double> strikes;
        for (const TradeLegV2 &leg : sorted) {
            // Only legs with a strike and an option type of CALL or PUT make rows. Because the
            // strikes are already sorted, unique merges repeats: 150, 150, 155 give two rows.
            if (leg.strike && (isCall(leg) || hasOptionType(leg, QLatin1String("PUT"))))
                strikes.push_back(*leg.strike);
        }
        strikes.erase(std::unique(strikes.begin(), strikes.end()), strikes.end());
        ExpirationGroup group { QStringLiteral("Expiration: ") + days[i].toString(QStringLiteral("yyyy-MM-dd")), {} };
        for (const double strike : strikes) {
            // Finds the first leg of the given type at exactly this strike; any further leg of
            // that type at that strike gets no cell.
            const auto first = [&](QLatin1String type) -> const TradeLegV2 * {
                const auto found = std::find_if(sorted.cbegin(), sorted.cend(), [&](const TradeLegV2 &leg) {
                    return hasOptionType(leg, type) && leg.strike == strike;
                });
                return found == sorted.cend() ? nullptr : &*found;
            };
            // For example, strike 150 with one bought call at premium 2 and no put gives
            // "$150.00", a call cell of "+1", "$2.00", "buyCall", and the empty put cell.
            group.rows.append({ QStringLiteral("$") + NumberFormat::qFixed(strike, 2),
                legCell(first(QLatin1String("CALL")), true),
                legCell(first(QLatin1String("PUT")), false) });
        }
        groups.append(std::move(group));
    }
    return groups;
}

// A row's key is its text followed by its heading; each layout sets only one of the two.
TradeStrikesModel::TradeStrikesModel(QObject *parent)
    : RowListModel<TradeStrikesRow>(
        strikesRoles, [](const TradeStrikesRow &row) -> QString { return row.text + row.heading; }, parent)
{
}

// Unlike the flag setters, this has no equality check, so setting the same trade again still
// rebuilds and emits changed.
void TradeStrikesModel::setTrade(const QVariant &trade)
{
    m_trade = trade;
    rebuild();
}

void TradeStrikesModel::setMinimal(bool minimal)
{
    // An unchanged flag returns early, so binding the same value again neither rebuilds nor emits.
    if (m_minimal == minimal)
        return;
    m_minimal = minimal;
    rebuild();
}

void TradeStrikesModel::setMaximal(bool maximal)
{
    if (m_maximal == maximal)
        return;
    m_maximal = maximal;
    rebuild();
}

void TradeStrikesModel::setMinimalInRow(bool minimalInRow)
{
    if (m_minimalInRow == minimalInRow)
        return;
    m_minimalInRow = minimalInRow;
    rebuild();
}

void TradeStrikesModel::rebuild()
{
    // Only a variant holding exactly a Trade yields legs; an empty variant or any other type
    // counts as no legs.
    const QList<TradeLegV2> legs = m_trade.metaType() == QMetaType::fromType<Trade>()
        ? static_cast<const Trade *>(m_trade.constData())->legs
        : QList<TradeLegV2>();
    QList<TradeStrikesRow> rows;
    m_emptyText.clear();
    if (legs.isEmpty()) {
        m_layout = QStringLiteral("none");
    } else if (m_minimal || m_minimalInRow || !m_maximal) {
        const bool minimalLayout = m_minimal || m_minimalInRow;
        m_layout = minimalLayout ? QStringLiteral("minimal") : QStringLiteral("default");
        for (const TradeLegV2 &leg : legs) {
            // A leg without a strike gets no row in either of these layouts.
            if (leg.strike)
                rows.append({ minimalLayout ? TradeStrikes::legCode(leg) : TradeStrikes::legLine(leg),
                    TradeStrikes::isCall(leg),
                    {},
                    {} });
        }
        // With no strike legs, the default layout shows no rows and leaves emptyText empty.
        if (minimalLayout && rows.isEmpty())
            m_emptyText = QStringLiteral("No strikes");
    } else {
        m_layout = QStringLiteral("maximal");
        for (const TradeStrikes::ExpirationGroup &group : TradeStrikes::expirationGroups(legs)) {
            QVariantList strikeRows;
            for (const TradeStrikes::StrikeRow &row : group.rows)
                strikeRows.append(rowMap(row));
            rows.append({ {}, false, group.heading, strikeRows });
        }
    }
    // Two equal legs give rows of one key: the model then starts afresh, which a trade's few rows allow.
    replace(std::move(rows));
    // Emitted on every rebuild, because all six properties share this one notify signal.
    Q_EMIT changed();
}
