#pragma once

#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"
#include "app/services/trading/trading_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// What the trade entry details screen needs of the server, the signed-in user and analytics. Its calls
// keep nothing of the service across a wait, so a holder may go while one runs.
class TradeEntryDetailsService
{
public:
    // The company's record; PlainException("Company not found for ticker: <ticker>") when the server has
    // none. Failures are logged, reported and passed on.
    QCoro::Task<Company> loadCompanyData(QString ticker);
    // Deletes the trade, then puts {"type": "update_list"} on the app-wide events. Failures are logged,
    // reported and passed on, and send no event.
    QCoro::Task<void> deleteTrade(Trade trade);

    // The id of the user signed in on this machine, or none.
    static std::optional<QString> currentUserId();

    static void trackScreenOpen();
    static void trackDeleteAction();
    static void trackDeleteComplete();
    static void trackCloseTradeAction();

private:
    TradingService m_trading;
};
