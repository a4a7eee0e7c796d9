/*
 * Sends the candle and earnings requests under /market/<ticker> through the process-wide ApiClient
 * and reads each list element with its model's fromJson. Dates bound the candle query only when
 * given, and any failure of the request or of an element reaches the caller.
 */
#include "app/services/market/market_data_service.h"

#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

namespace
{
QString marketPath(const QString &ticker, QLatin1String below)
{
    return QStringLiteral("/market/") + ApiUrl::segment(ticker) + below;
}

} // namespace

MarketDataService::MarketDataService()
    : m_api(ApiClient::instance())
{
}

// The year is not padded, while month and day get two digits, so month 3 becomes "03".
QString MarketDataService::dateText(const DateTime &date)
{
    const DateTime::Fields f = date.fields();
    return QStringLiteral("%1-%2-%3")
        .arg(QString::number(f.year))
        .arg(f.month, 2, 10, QLatin1Char('0'))
        .arg(f.day, 2, 10, QLatin1Char('0'));
}

QCoro::Task<std::vector<Candle>> MarketDataService::getCandles(
    QString ticker, std::optional<DateTime> startDate, std::optional<DateTime> endDate)
{
    appLog().d("MarketDataServiceV2: Fetching candles for " + ticker);
    std::optional<Json> query;
    // With no dates, no query is sent at all. With one date, the query holds only that key.
    if (startDate || endDate) {
        query = Json::object();
        if (startDate)
            (*query)["startDate"] = dateText(*startDate).toStdString();
        if (endDate)
            (*query)["endDate"] = dateText(*endDate).toStdString();
    }
    // received is the element count before reading, logged beside the parsed count. Only the
    // parsed candles are returned.
    struct Read {
        size_t received = 0;
        std::vector<Candle> candles;
    };
    auto outcome = co_await m_api.get(marketPath(ticker, QLatin1String("/candles")),
        ApiData::reading(ApiData::list,
            [](const Json &data) {
                return Read { data.size(), ApiData::readEach(data, &Candle::fromJson) };
            }),
        query);
    Read read = std::move(outcome).take();
    appLog().d(QStringLiteral("MarketDataServiceV2: Received %1 candles for ").arg(read.received) + ticker);
    appLog().d(
        QStringLiteral("MarketDataServiceV2: Parsed %1 CandleV2 objects for ").arg(read.candles.size()) + ticker);
    co_return std::move(read.candles);
}

QCoro::Task<std::vector<Earnings>> MarketDataService::getEarnings(QString ticker)
{
    auto outcome
        = co_await m_api.get(marketPath(ticker, QLatin1String("/earnings")), ApiData::listOf(&Earnings::fromJson));
    co_return std::move(outcome).take();
}
