/*
 * Fetches a company's shareholder returns and passes the answer's data through unread. A
 * std::exception is logged with the ticker and its error text and then rethrown, so the caller
 * still sees it.
 */
#include "app/services/market/shareholder_returns_service.h"

#include "app/core/errors.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

ShareholderReturnsService::ShareholderReturnsService()
    : m_api(ApiClient::instance())
{
}

QCoro::Task<Json> ShareholderReturnsService::getShareholderReturns(QString ticker)
{
    const AppLog &log = Environment::instance().appLog();
    log.d("[ShareholderReturnsServiceV2] Getting shareholder returns for " + ticker);
    try {
        const QString path = QStringLiteral("/financial/") + ApiUrl::segment(ticker) + "/shareholder-returns";
        co_return co_await m_api.get(path, ApiData::asIs);
    } catch (const std::exception &error) {
        // Only std::exception is logged. Exceptions of other types pass through without a log
        // line.
        log.e("[ShareholderReturnsServiceV2] Error getting shareholder returns for " + ticker + ": "
            + QString::fromStdString(errorText(error)));
        throw;
    }
}
