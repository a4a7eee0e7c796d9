/*
 * Backs the trade entry details screen: it loads a company's record, deletes a trade and sends the
 * screen's analytics events. Loading and deleting each run their work in a free coroutine. On
 * failure they log the error, report it and rethrow it, so the caller still gets the exception.
 * Deleting copies the trading service and the id into its coroutine, so nothing of the service
 * instance is read after the first wait.
 */
#include "app/features/trading/services/trade_entry_details_service.h"

#include "app/core/console.h"
#include "app/core/errors.h"
#include "app/models/user/user.h"
#include "app/services/company/company_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QMap>
#include <QVariantMap>

namespace
{
// Writes "<what>: <error text>" to the app log and gives the same exception to the environment's
// capture. The callers rethrow afterwards.
void reportEntryFailure(const QString &what, std::exception_ptr error)
{
    Environment &environment = Environment::instance();
    environment.appLog().e(what + QStringLiteral(": ") + QString::fromStdString(errorText(error)));
    environment.captureException(error);
}

void trackEntry(const QString &event, const QString &screen, const QString &name)
{
    // matomoAction is sent as an empty string for every entry event. Only the event, screen and
    // name differ between calls.
    QVariantMap properties { { QStringLiteral("screen"), screen },
        { QStringLiteral("matomoName"), name },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(event, properties);
}

QCoro::Task<Company> companyOf(QString ticker)
{
    consoleLine(QStringLiteral(" ::: LOAD COMPANY DATA V2"));
    const std::optional<Company> company = co_await CompanyService::instance().getCompanyQuotes(ticker);
    // A missing record becomes an exception here, so loadCompanyData has one failure path for a
    // missing company and for a failed request.
    if (!company)
        throw PlainException("Company not found for ticker: " + ticker.toStdString());
    consoleLine(
        company->currentPrice ? NumberFormat::qShortest(*company->currentPrice) : QStringLiteral("No price available"));
    co_return *company;
}

QCoro::Task<void> deleteAndAnnounce(TradingService trading, QString id)
{
    // The update_list event is added only once the delete has finished. A throw from deleteTrade
    // skips it.
    co_await trading.deleteTrade(id);
    Environment::instance().addEvent(
        QMap<QString, QString> { { QStringLiteral("type"), QStringLiteral("update_list") } });
}
} // namespace

QCoro::Task<Company> TradeEntryDetailsService::loadCompanyData(QString ticker)
{
    try {
        co_return co_await companyOf(ticker);
    } catch (...) {
        reportEntryFailure(QStringLiteral("Failed to load company data for ") + ticker, std::current_exception());
        throw;
    }
}

QCoro::Task<void> TradeEntryDetailsService::deleteTrade(Trade trade)
{
    // The id is copied before the first wait so that the failure message can still name it.
    const QString id = trade.id;
    try {
        co_await deleteAndAnnounce(m_trading, id);
    } catch (...) {
        reportEntryFailure(QStringLiteral("Failed to delete trade ") + id, std::current_exception());
        throw;
    }
}

std::optional<QString> TradeEntryDetailsService::currentUserId()
{
    return User::currentUserId();
}

void TradeEntryDetailsService::trackScreenOpen()
{
    trackEntry(
        QStringLiteral("Screen Open"), QStringLiteral("Trade Entry Details V2"), QStringLiteral("Trade Details V2"));
}

void TradeEntryDetailsService::trackDeleteAction()
{
    trackEntry(QStringLiteral("Trade: Delete Tapped"),
        QStringLiteral("Trade Details V2"),
        QStringLiteral("Trade: Delete Tapped"));
}

void TradeEntryDetailsService::trackDeleteComplete()
{
    trackEntry(
        QStringLiteral("Trade: Delete Done"), QStringLiteral("Trade Details V2"), QStringLiteral("Trade: Delete Done"));
}

void TradeEntryDetailsService::trackCloseTradeAction()
{
    trackEntry(QStringLiteral("Trade: Close Tapped"),
        QStringLiteral("Trade Details V2"),
        QStringLiteral("Trade: Close Tapped"));
}
