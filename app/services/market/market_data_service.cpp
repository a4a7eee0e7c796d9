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
    if (startDate || endDate) {
        query = Json::object();
        if (startDate)
            (*query)["startDate"] = dateText(*startDate).toStdString();
        if (endDate)
            (*query)["endDate"] = dateText(*endDate).toStdString();
    }
    const Json data
        = co_await m_api.getInBackground(marketPath(ticker, QLatin1String("/candles")), ApiData::list, query);
    appLog().d(QStringLiteral("MarketDataServiceV2: Received %1 candles for ").arg(data.size()) + ticker);
    std::vector<Candle> candles = ApiData::readEach(data, &Candle::fromJson);
    appLog().d(QStringLiteral("MarketDataServiceV2: Parsed %1 CandleV2 objects for ").arg(candles.size()) + ticker);
    co_return candles;
}

QCoro::Task<std::vector<Earnings>> MarketDataService::getEarnings(QString ticker)
{
    const Json data = co_await m_api.get(marketPath(ticker, QLatin1String("/earnings")), ApiData::list);
    co_return ApiData::readEach(data, &Earnings::fromJson);
}
