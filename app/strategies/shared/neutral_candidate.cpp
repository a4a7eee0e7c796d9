#include "app/strategies/shared/neutral_candidate.h"

#include "app/models/company/company.h"
#include "app/strategies/shared/candidate_assembly.h"
#include "app/utils/company_technical_indicators.h"

#include <cmath>

namespace
{

const NeutralLeg *firstLeg(std::span<const NeutralLeg> legs, LegAction action, bool isPut)
{
    for (const NeutralLeg &leg : legs) {
        if (leg.action == action && leg.isPut == isPut)
            return &leg;
    }
    return nullptr;
}

double strikeOf(const NeutralLeg *leg)
{
    return leg ? leg->option->strike : 0.0;
}

std::optional<int64_t> expirationOf(const NeutralLeg *leg)
{
    return leg ? DuplicateKey::instant(CandidateAssembly::legExpiration(*leg->option)) : std::nullopt;
}

QString roleOf(const NeutralLeg &leg)
{
    return QString::fromLatin1(leg.action == LegAction::SELL ? "short_" : "long_")
        + QString::fromLatin1(leg.isPut ? "put" : "call");
}

} // namespace

bool hasId(const Strategy &strategy, QLatin1StringView first, QLatin1StringView second)
{
    const QString id = strategy.id().value_or(QString());
    return id == first || id == second;
}

DuplicateKey neutralCandidateKey(const Strategy &strategy, std::span<const NeutralLeg> legs, double entryPrice)
{
    const NeutralLeg *shortPut = firstLeg(legs, LegAction::SELL, true);
    const NeutralLeg *shortCall = firstLeg(legs, LegAction::SELL, false);
    const NeutralLeg *longPut = firstLeg(legs, LegAction::BUY, true);
    DuplicateKey key;
    key.strategyType = strategy.id();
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

Trade neutralCandidate(const Strategy &strategy,
    CandidateCollector &collector,
    std::span<const NeutralLeg> legs,
    const NeutralFigures &figures)
{
    const CandidateStamp stamp(strategy, collector);
    QList<TradeLegV2> tradeLegs;
    tradeLegs.reserve(qsizetype(legs.size()));
    for (const NeutralLeg &leg : legs) {
        tradeLegs.push_back(CandidateAssembly::leg(
            leg.action, leg.isPut ? QStringLiteral("PUT") : QStringLiteral("CALL"), *leg.option));
        tradeLegs.back().id = stamp.legId(roleOf(leg));
    }
    Trade trade = stamp.apply(CandidateAssembly::draft(
        strategy, TradeType::MULTI_LEG, std::move(tradeLegs), figures.entryPrice, figures.probabilityOfProfit));
    trade.breakEvenPrices = QList<double> { figures.breakEvenDown, figures.breakEvenUp };
    trade.breakEvenPrice = (figures.breakEvenDown + figures.breakEvenUp) / 2.0;
    trade.isOK = figures.isOk;
    trade.expectedMoveUp = figures.expected.up;
    trade.expectedMoveDown = figures.expected.down;
    trade.targetPriceMovePercentileDown = figures.percentileDown;
    trade.targetPriceMovePercentileUp = figures.percentileUp;
    trade.marginRequirement = figures.marginRequirement;
    trade.marginToPremiumRatio = figures.marginToPremiumRatio;
    trade.profitToDebitRatio = figures.profitToDebitRatio;
    trade.premiumToUnderlyingRatio = figures.premiumToUnderlyingRatio;
    return trade;
}

double targetPercentile(const Company &company, int64_t daysLeft, double targetPrice, bool isShort)
{
    const double chance
        = 100.0 * CompanyTechnicalIndicators::priceJumpPercentileFor(company, static_cast<int>(daysLeft), targetPrice);
    return isShort ? chance : 100.0 - chance;
}

double movePercentile(const Company &company, int64_t daysLeft, double relativeMove, bool isShort)
{
    const double target = CompanyTechnicalIndicators::price(company) * (1.0 + relativeMove);
    return std::trunc(targetPercentile(company, daysLeft, target, isShort));
}
