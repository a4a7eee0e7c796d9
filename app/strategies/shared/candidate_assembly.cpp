/*
 * Builds the pieces every generator shares: the duplicate key worked out from the bare legs, trade
 * legs and open drafts, and the stamp that gives a kept candidate its id and time. A generator
 * drafts the trade, passes it through CandidateStamp::apply and then sets its leg ids from the
 * same stamp, so the trade and its legs carry one suffix.
 */
#include "app/strategies/shared/candidate_assembly.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/candidate_collector.h"

#include <charconv>

namespace CandidateAssembly
{
namespace
{

const CandidateLeg *firstLeg(std::span<const CandidateLeg> legs, LegAction action, bool isPut)
{
    for (const CandidateLeg &leg : legs) {
        // Only the first leg with this action and side counts; later matches are ignored.
        if (leg.action == action && leg.isPut == isPut)
            return &leg;
    }
    return nullptr;
}

double strikeOf(const CandidateLeg *leg)
{
    // A missing leg gives a strike of 0.
    return leg ? leg->option->strike : 0.0;
}

// As DuplicateKey::instant reads the leg's expiration (the option's seconds as a date-time). A reply's
// expiration beyond the microsecond range has no instant (building its trade fails later).
std::optional<int64_t> expirationOf(const CandidateLeg *leg)
{
    int64_t micros = 0;
    // A missing leg, like an overflowing one, has no instant.
    if (!leg || __builtin_mul_overflow(leg->option->expiration, int64_t { 1'000'000 }, &micros))
        return std::nullopt;
    return micros;
}

} // namespace

// The key holds the first leg of each action and side, but the long call keeps only its strike,
// with no expiration.
DuplicateKey key(std::span<const CandidateLeg> legs, double entryPrice)
{
    const CandidateLeg *shortPut = firstLeg(legs, LegAction::SELL, true);
    const CandidateLeg *shortCall = firstLeg(legs, LegAction::SELL, false);
    const CandidateLeg *longPut = firstLeg(legs, LegAction::BUY, true);
    DuplicateKey key;
    key.shortPutStrike = strikeOf(shortPut);
    key.shortPutExpiration = expirationOf(shortPut);
    key.shortCallStrike = strikeOf(shortCall);
    key.shortCallExpiration = expirationOf(shortCall);
    key.longPutStrike = strikeOf(longPut);
    key.longPutExpiration = expirationOf(longPut);
    key.longCallStrike = strikeOf(firstLeg(legs, LegAction::BUY, false));
    key.entryPrice = entryPrice;
    return key;
}

TradeLegV2 leg(LegAction action, const QString &optionType, const Option &option)
{
    // One contract with an empty id; the stamp supplies the id later.
    TradeLegV2 leg(QString(), action, 1);
    leg.optionType = optionType;
    leg.strike = option.strike;
    leg.expiration = legExpiration(option);
    leg.premium = option.mid;
    leg.option = option;
    return leg;
}

DateTime legExpiration(const Option &option)
{
    // The option's expiration is in seconds, so it is multiplied by 1000 to give milliseconds.
    return DateTime::fromMilliseconds(option.expiration * 1000, false);
}

QString optionType(QStringView side)
{
    // The match is exact and case-sensitive, so "Put" gives "CALL".
    return side == QLatin1String("put") ? QStringLiteral("PUT") : QStringLiteral("CALL");
}

Trade draft(const Strategy &strategy,
    TradeType type,
    QList<TradeLegV2> legs,
    double entryPrice,
    std::optional<double> probabilityOfProfit)
{
    // Id, creation, update and entry times are left empty here; CandidateStamp::apply fills them.
    Trade trade(QString(),
        DateTime(),
        DateTime(),
        QString(),
        strategy.optionChain().company.ticker,
        type,
        TradeStatus::OPEN,
        TradePrivacy::PRIVATE,
        std::move(legs),
        DateTime(),
        entryPrice,
        probabilityOfProfit,
        strategy.name(),
        strategy.id());
    // Rated kinds overwrite this 0 once the trade is built.
    trade.tradeRating = 0.0;
    return trade;
}

} // namespace CandidateAssembly

CandidateStamp::CandidateStamp(const Strategy &strategy, CandidateCollector &collector)
    : CandidateStamp(strategy, Clock::now(), collector.nextSequence())
{
}

CandidateStamp::CandidateStamp(const Strategy &strategy, DateTime made, uint64_t sequence)
    : m_strategy(strategy)
    , m_now(std::move(made))
{
    // The suffix is written as milliseconds, an underscore and the sequence: 123456 milliseconds
    // with sequence 7 give "123456_7", length 8. Two 64-bit numbers of at most 20 characters each
    // and the underscore fit in the 48 bytes.
    char *const end = m_suffix + sizeof m_suffix;
    char *at = std::to_chars(m_suffix, end, m_now.millisecondsSinceEpoch()).ptr;
    *at++ = '_';
    at = std::to_chars(at, end, sequence).ptr;
    m_suffixLength = size_t(at - m_suffix);
}

QString CandidateStamp::tradeId() const
{
    // A strategy without an id leaves an empty part, so the ticker is followed by two underscores.
    return m_strategy.optionChain().company.ticker + u'_' + m_strategy.id().value_or(QString()) + u'_'
        + QLatin1StringView(m_suffix, qsizetype(m_suffixLength));
}

QString CandidateStamp::legId(QStringView role) const
{
    return m_strategy.optionChain().company.ticker + u'_' + m_strategy.id().value_or(QString()) + u'_' + role + u'_'
        + QLatin1StringView(m_suffix, qsizetype(m_suffixLength));
}

Trade CandidateStamp::apply(Trade draft) const
{
    // One instant serves as the creation, update and entry time, so the three are equal on a new
    // candidate.
    draft.id = tradeId();
    draft.createdAt = m_now;
    draft.updatedAt = m_now;
    draft.entryDate = m_now;
    draft.company = m_strategy.optionChain().company;
    return draft;
}
