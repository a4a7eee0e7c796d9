#include "app/strategies/shared/candidate_assembly.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/candidate_collector.h"

CandidateAssembly::CandidateAssembly(const Strategy &strategy, CandidateCollector &collector)
    : m_strategy(strategy)
    , m_now(Clock::now())
    , m_stamp(QString::number(m_now.millisecondsSinceEpoch()) + u'_' + QString::number(collector.nextSequence()))
{
}

QString CandidateAssembly::tradeId() const
{
    return m_strategy.optionChain().company.ticker + u'_' + m_strategy.id().value_or(QString()) + u'_' + m_stamp;
}

QString CandidateAssembly::legId(QStringView role) const
{
    return m_strategy.optionChain().company.ticker + u'_' + m_strategy.id().value_or(QString()) + u'_' + role + u'_'
        + m_stamp;
}

TradeLegV2 CandidateAssembly::leg(QString id, LegAction action, const QString &optionType, const Option &option)
{
    TradeLegV2 leg(std::move(id), action, 1);
    leg.optionType = optionType;
    leg.strike = option.strike;
    leg.expiration = DateTime::fromMilliseconds(option.expiration * 1000, false);
    leg.premium = option.mid;
    leg.option = option;
    return leg;
}

QString CandidateAssembly::optionType(QStringView side)
{
    return side == QLatin1String("put") ? QStringLiteral("PUT") : QStringLiteral("CALL");
}

Trade CandidateAssembly::trade(
    TradeType type, QList<TradeLegV2> legs, double entryPrice, std::optional<double> probabilityOfProfit) const
{
    const Company &company = m_strategy.optionChain().company;
    Trade trade(tradeId(),
        m_now,
        m_now,
        QString(),
        company.ticker,
        type,
        TradeStatus::OPEN,
        TradePrivacy::PRIVATE,
        std::move(legs),
        m_now,
        entryPrice,
        probabilityOfProfit,
        m_strategy.name(),
        m_strategy.id());
    trade.company = company;
    trade.tradeRating = 0.0;
    return trade;
}

double CandidateAssembly::ratingPoints(const Trade &trade)
{
    return Strategy::ratingPart(trade.getBestTradeRating(), "points");
}
