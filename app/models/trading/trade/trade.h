#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade_alert.h"
#include "app/models/trading/trade/trade_enums.h"
#include "app/models/trading/trade/trade_leg.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The parts of a trade's rating score (Trade::bestTradeRating).
struct TradeRating {
    double points = 0.0; // the sum of the parts below
    double rating = 0.0; // the stored tradeRating when positive, else points
    double probabilityOfProfitPoints = 0.0;
    double bollingerPoints = 0.0;
    double percentilePoints = 0.0;
    double optionsPremium = 0.0;
    double probabilityOfReachingTarget = 0.0;
    double lockedFundsToProfit = 0.0;
    double isOkPoints = 0.0;
};

// One option or stock trade: a candidate of the strategy search, a journal trade of the server or the trade
// inside a social post. A plain value without identity-free equality: its lists are implicitly shared, so
// copies (to and from the search's worker thread included) are cheap and never change one another.
struct Trade {
    Trade(QString id,
        DateTime createdAt,
        DateTime updatedAt,
        QString userId,
        QString ticker,
        TradeType type,
        TradeStatus status,
        TradePrivacy privacy,
        QList<TradeLegV2> legs,
        DateTime entryDate,
        double entryPrice,
        std::optional<double> probabilityOfProfit,
        std::optional<QString> strategyName,
        std::optional<QString> strategyType);

    // Strict: required keys, JSON numbers only (integers for whole numbers), ISO-8601 dates and exact
    // enumeration names; the engine figures fall back to "customFields". Throws TypeError, FormatError or
    // StateError at the first fault.
    static Trade fromJson(const Json &json);
    // Every present field in declaration order; absent ones are left out.
    Json toJson() const;
    // This trade with another rating; the lists are shared with this one.
    Trade copyWith(double tradeRating) const;

    // Leg lookups: the first leg of that option type ("CALL"/"PUT", exact) and action.
    const TradeLegV2 *longCall() const;
    const TradeLegV2 *longPut() const;
    const TradeLegV2 *shortCall() const;
    const TradeLegV2 *shortPut() const;
    // The leg's strike, 0 without such a leg or strike.
    double longCallStrike() const;
    double longPutStrike() const;
    double shortCallStrike() const;
    double shortPutStrike() const;
    std::optional<DateTime> longPutExpiration() const;
    std::optional<DateTime> shortCallExpiration() const;
    std::optional<DateTime> shortPutExpiration() const;
    const Option *longCallOption() const;
    const Option *longPutOption() const;
    const Option *shortCallOption() const;
    const Option *shortPutOption() const;

    // Any leg sold.
    bool isShort() const;
    // The latest leg expiration (the first of equal ones).
    std::optional<DateTime> maxExpiration() const;
    // Whole days to the earliest leg expiration still ahead; nothing when none is.
    std::optional<int64_t> daysToExpiration() const;
    // "Today", "Tomorrow", "n days", "n weeks" or the date as month/day/year ("1/16/2026"); "N/A" without
    // expiration.
    QString getReadableExpirationDate() const;
    // |sum of bought minus sold premium × quantity × 100| plus entry commission and fees.
    double getTotalCost() const;
    // The strategy's name, else a description made from the legs.
    QString strategyDescription() const;
    // The web app's address of this trade.
    QString getShareUrl() const;
    double getBreakEvenUp() const;
    double getBreakEvenDown() const;
    // The break-even prices, lowest first: the carried list, else the carried price, else where the option
    // legs' payoff at their one expiration crosses zero; empty when none is known (never 0 for unknown).
    QList<double> knownBreakEvens() const;
    double potentialLoss() const;
    double potentialProfit() const;
    // Units the position holds: its quantity, else its first leg's; 1 when neither says (a search candidate
    // holds one contract, and a shared trade's figures are for one).
    int64_t unitsHeld() const;
    // A per-share amount (a premium, a maximum profit or loss) for the whole position: times the shares of
    // a stock trade, else times 100 shares a contract and the contracts.
    double forPosition(double perShare) const;
    // The rating score; the strategy search rates every candidate with it, so it allocates nothing.
    TradeRating bestTradeRating() const;
    // The rating as an object of reals in this fixed order: "points", "rating", "probabilityOfProfitPoints",
    // "bollingerPoints", "percentilePoints", "optionsPremium", "probabilityOfReachingTarget",
    // "lockedFundsToProfit", "isOkPoints".
    Json getBestTradeRating() const;

    QString id;
    DateTime createdAt;
    DateTime updatedAt;
    QString userId; // empty for the engine's candidates
    std::optional<QString> userName;
    std::optional<QString> userPhotoUrl;
    QString ticker;
    TradeType type;
    TradeStatus status;
    TradePrivacy privacy;
    std::optional<Company> company;
    QList<TradeLegV2> legs; // order matters: lookups take the first match
    DateTime entryDate;
    double entryPrice; // per share; an option trade's premium
    std::optional<double> entryCommission;
    std::optional<double> entryFees;
    std::optional<QString> entryNotes;
    std::optional<DateTime> exitDate;
    std::optional<double> exitPrice;
    std::optional<double> exitCommission;
    std::optional<double> exitFees;
    std::optional<QString> exitNotes;
    std::optional<TradeCloseReason> closeReason;
    std::optional<double> realizedPnl;
    std::optional<double> realizedPnlPercent;
    std::optional<double> unrealizedPnl;
    std::optional<double> unrealizedPnlPercent;
    std::optional<double> maxProfit;
    std::optional<double> maxLoss;
    std::optional<double> breakEvenPrice;
    std::optional<QList<double>> breakEvenPrices; // lower first
    std::optional<double> probabilityOfProfit; // percent
    std::optional<double> expectedReturn;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> rho;
    std::optional<int64_t> quantity;
    std::optional<double> positionSize;
    std::optional<double> portfolioPercent;
    std::optional<QString> strategyName;
    std::optional<QString> strategyType;
    std::optional<Json> strategyParams; // an object, keys in their order
    std::optional<double> underlyingPriceAtEntry;
    std::optional<double> impliedVolatilityAtEntry;
    std::optional<double> historicalVolatilityAtEntry;
    std::optional<double> underlyingPriceAtExit;
    std::optional<double> impliedVolatilityAtExit;
    std::optional<int64_t> daysInTrade;
    std::optional<double> winRate;
    std::optional<double> sharpeRatio;
    std::optional<double> returnOnCapital;
    std::optional<QStringList> tags;
    std::optional<QString> category;
    std::optional<int64_t> likesCount;
    std::optional<int64_t> commentsCount;
    std::optional<int64_t> sharesCount;
    std::optional<bool> isLikedByUser;
    std::optional<QList<TradeAlertV2>> alerts;
    std::optional<QString> brokerName;
    std::optional<QString> accountType;
    // The engine's figures.
    std::optional<double> tradeRating; // 0 means not rated
    std::optional<bool> isOK;
    std::optional<double> expectedMoveUp;
    std::optional<double> expectedMoveDown;
    std::optional<double> targetPriceMovePercentileUp;
    std::optional<double> targetPriceMovePercentileDown;
    std::optional<double> marginRequirement;
    std::optional<double> marginToPremiumRatio; // percent
    std::optional<double> profitToDebitRatio; // 1 means 100 %
    std::optional<double> premiumToUnderlyingRatio;

private:
    const TradeLegV2 *findLeg(QStringView optionType, LegAction action) const;
};
