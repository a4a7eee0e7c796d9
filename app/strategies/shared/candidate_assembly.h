#pragma once

#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>

class CandidateCollector;
struct DuplicateKey;

// One leg of a candidate before it is built: one contract of the option, bought or sold.
struct CandidateLeg {
    LegAction action;
    const Option *option;
    bool isPut;
};

// How every generator builds its candidates: it rates a candidate and tells it from earlier ones by plain
// numbers and its legs; only a candidate that the collector keeps is built as a trade and given its
// identity.
namespace CandidateAssembly
{

// The key by which the search tells the candidate with these legs and entry price from earlier ones.
DuplicateKey key(std::span<const CandidateLeg> legs, double entryPrice);

// A leg of one contract made from the option: its strike, expiration (local time), mid premium and the
// option itself. Its id comes with the candidate's stamp.
TradeLegV2 leg(LegAction action, const QString &optionType, const Option &option);
// A leg's expiration: the option's, as a local date-time.
DateTime legExpiration(const Option &option);
// "PUT" for the side "put", "CALL" for any other.
QString optionType(QStringView side);

// An open private candidate of the strategy's kind over the chain's ticker with these legs, entry price
// and probability, rated 0, without id, time stamps or company yet.
Trade draft(const Strategy &strategy,
    TradeType type,
    QList<TradeLegV2> legs,
    double entryPrice,
    std::optional<double> probabilityOfProfit);

} // namespace CandidateAssembly

// The identity of one kept candidate: the time it was made and its id, which carries the collector's
// next sequence number after the milliseconds so that candidates made in the same millisecond differ.
class CandidateStamp
{
public:
    // Made now, with the collector's next sequence number.
    CandidateStamp(const Strategy &strategy, CandidateCollector &collector);
    CandidateStamp(const Strategy &strategy, DateTime made, uint64_t sequence);

    // ticker_KIND_milliseconds_sequence
    QString tradeId() const;
    // ticker_KIND_role_milliseconds_sequence, as the legs of the multi-leg kinds name themselves
    // ("short", "long", "short_put", ...).
    QString legId(QStringView role) const;

    // The draft with its id, time stamps and the chain's company.
    Trade apply(Trade draft) const;

private:
    const Strategy &m_strategy;
    DateTime m_now;
    // "milliseconds_sequence", held as characters so that each id is made in one allocation.
    char m_suffix[48];
    size_t m_suffixLength = 0;
};
