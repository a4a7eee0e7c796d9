/*
 * Serves the strategies screen through the user and trading services. It reads and saves the
 * user's strategy id list, fetches the user's recent trades and keeps those of the listed kinds,
 * and sends the screen-open event. The two read calls catch every exception, log it after the
 * handler and return an empty list, while saving lets failures reach the caller.
 */
#include "app/features/options/services/strategies_list_service.h"

#include "app/core/errors.h"
#include "app/models/user/strategy_mapper.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_service.h"
#include "app/utils/environment.h"

namespace
{
void logListFailure(const QString &what, std::exception_ptr error)
{
    Environment::instance().appLog().e(what + QString::fromStdString(errorText(error)));
}
} // namespace

QCoro::Task<QStringList> StrategiesListService::getUserStrategies()
{
    std::exception_ptr failure;
    try {
        const QStringList saved = co_await UserService::instance().getUserStrategies();
        QStringList known;
        for (const QString &id : saved) {
            // toKnownStrategyId only filters here: the saved id itself is kept, not the mapped
            // value, so the server's order and spelling survive.
            if (StrategyMapper::toKnownStrategyId(id))
                known.append(id);
        }
        co_return known;
    } catch (...) {
        failure = std::current_exception();
    }
    logListFailure(QStringLiteral("Failed to get user strategies from API: "), failure);
    co_return QStringList();
}

QCoro::Task<QList<Trade>> StrategiesListService::getTradesForStrategies(QStringList ids)
{
    // With no ids nothing could match, so the trade request is skipped.
    if (ids.isEmpty())
        co_return QList<Trade>();
    std::exception_ptr failure;
    try {
        TradingService trading;
        const std::vector<Trade> trades = co_await trading.getUserTrades(100, QStringLiteral("all"));
        QList<Trade> kept;
        for (const Trade &trade : trades) {
            // Trades without a strategyType are dropped, and the match is an exact, case-sensitive
            // string comparison.
            if (trade.strategyType && ids.contains(*trade.strategyType))
                kept.append(trade);
        }
        co_return kept;
    } catch (...) {
        failure = std::current_exception();
    }
    logListFailure(QStringLiteral("Failed to get trades for strategies: "), failure);
    co_return QList<Trade>();
}

QCoro::Task<void> StrategiesListService::setUserStrategies(QStringList ids)
{
    co_await UserService::instance().setUserStrategies(std::move(ids));
}

void StrategiesListService::trackScreenOpen()
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Strategies List") },
        { QStringLiteral("matomoName"), QStringLiteral("Strategies List") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
