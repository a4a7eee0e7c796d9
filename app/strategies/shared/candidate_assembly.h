#pragma once

#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QStringView>
#include <cstdint>

class CandidateCollector;

// Builds the parts that every candidate trade shares: ids, time stamps, the fixed fields and the legs.
// One assembly makes one candidate: it reads the clock and takes the collector's next sequence number,
// which ids carry after the milliseconds so that candidates built in the same millisecond differ.
class CandidateAssembly
{
public:
    CandidateAssembly(const Strategy &strategy, CandidateCollector &collector);

    // ticker_KIND_milliseconds_sequence
    QString tradeId() const;
    // ticker_KIND_role_milliseconds_sequence, as the legs of the multi-leg kinds name themselves
    // ("short", "long", "short_put", ...).
    QString legId(QStringView role) const;

    // A leg of one contract made from the option: its strike, expiration (local time) and mid premium.
    static TradeLegV2 leg(QString id, LegAction action, const QString &optionType, const Option &option);
    // "PUT" for the side "put", "CALL" for any other.
    static QString optionType(QStringView side);

    // An open private candidate of the strategy's kind over the chain's company, with the fields that the
    // caller passes and the rating 0 (the other fields are the caller's to set).
    Trade trade(
        TradeType type, QList<TradeLegV2> legs, double entryPrice, std::optional<double> probabilityOfProfit) const;

    // The trade's "points" of its rating, which the rated kinds store as its tradeRating.
    static double ratingPoints(const Trade &trade);

private:
    const Strategy &m_strategy;
    DateTime m_now;
    QString m_stamp; // "milliseconds_sequence"
};
