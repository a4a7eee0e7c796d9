/*
 * Fetches the market overview's data through the process-wide ApiClient and swallows every
 * failure. Each call wraps its request in a try and returns a fixed fallback when anything throws.
 * Object answers are copied by objectCopy, candles are read element by element, and objectOr
 * shares the fetch-or-fallback step among the object endpoints.
 */
#include "app/services/market/market_service.h"

#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"

// The answers are checked after the request: a malformed one is a failure like any other and is not
// worth the client's retries. They are decoded and read on the client's reading thread: a year of
// candles or the market's lists take milliseconds to parse, which the home screen cannot spare between
// its frames.

namespace
{
// One year of daily candles.
Json yearOfDays()
{
    // Sent as the query of every candle request, so both candle calls ask for one year of daily
    // candles.
    return Json { { "period", "1y" }, { "interval", "1d" } };
}

QCoro::Task<std::vector<Candle>> candlesOr(ApiClient &api, QString ticker)
{
    // A single candle that does not read fails the whole read, which gives an empty list rather
    // than a partial one.
    try {
        const QString path = QStringLiteral("/market/") + ApiUrl::segment(ticker) + QStringLiteral("/candles");
        auto outcome = co_await api.get(path,
            ApiData::reading(
                [](const Json &data) { return ApiData::readEach(ApiData::list(data), &Candle::fromJson); }),
            yearOfDays());
        co_return std::move(outcome).take();
    } catch (...) {
    }
    co_return std::vector<Candle> {};
}
// The data when it is an object, copied on the reading thread.
Json objectCopy(const Json &data)
{
    // This check of the data's kind is what turns a non-object answer into a failure for the
    // caller's catch.
    return ApiData::object(data);
}
} // namespace

MarketService::MarketService()
    : m_api(ApiClient::instance())
{
}

Json MarketService::emptyBreadth()
{
    // Every count and the ratio are zero.
    return Json { { "advances", 0 }, { "declines", 0 }, { "unchanged", 0 }, { "ratio", 0.0 } };
}

Json MarketService::emptyIndicators()
{
    Json empty = Json::object();
    // Each of the ten indicator lists is present and empty, so a reader of the fallback finds
    // every key.
    for (const char *key : { "overbought",
             "oversold",
             "nearSMA50Above",
             "nearSMA50Below",
             "nearSMA200Above",
             "nearSMA200Below",
             "newHighs",
             "newLows",
             "volumeSpikes",
             "lowVolume" })
        empty[key] = Json::array();
    return empty;
}

Json MarketService::emptyMovers()
{
    return Json { { "gainers", Json::array() }, { "losers", Json::array() }, { "mostActive", Json::array() } };
}

QCoro::Task<Json> MarketService::objectOr(QString path, std::optional<Json> query, Json fallback)
{
    // The catch covers everything, including a failure of objectCopy, and returns fallback
    // unchanged.
    try {
        auto outcome = co_await m_api.get(std::move(path), ApiData::reading(objectCopy), std::move(query));
        co_return std::move(outcome).take();
    } catch (...) {
    }
    co_return fallback;
}

QCoro::Task<std::optional<Json>> MarketService::getQuote(QString ticker)
{
    try {
        const QString path = QStringLiteral("/market/") + ApiUrl::segment(ticker) + QStringLiteral("/quote");
        auto outcome = co_await m_api.get(path, ApiData::reading(objectCopy));
        co_return std::move(outcome).take();
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::vector<Candle>> MarketService::getCandles(QString ticker)
{
    return candlesOr(m_api, std::move(ticker));
}

QCoro::Task<std::vector<Candle>> MarketService::getMarketCandles()
{
    return candlesOr(m_api, QStringLiteral("SPY"));
}

QCoro::Task<Json> MarketService::getMarketIndices()
{
    return objectOr(QStringLiteral("/market/indices"), std::nullopt, Json::object());
}

QCoro::Task<Json> MarketService::getMarketBreadth()
{
    return objectOr(QStringLiteral("/market/breadth"), std::nullopt, emptyBreadth());
}

QCoro::Task<Json> MarketService::getTechnicalIndicators()
{
    // The limit goes out as the string "20", not as a number.
    return objectOr(QStringLiteral("/market/indicators"), Json { { "limit", "20" } }, emptyIndicators());
}

QCoro::Task<Json> MarketService::getMarketMovers()
{
    return objectOr(QStringLiteral("/market/movers"), Json { { "type", "all" }, { "limit", "20" } }, emptyMovers());
}

QCoro::Task<std::vector<Json>> MarketService::getSectorPerformance()
{
    try {
        auto outcome = co_await m_api.get(QStringLiteral("/market/sectors"), ApiData::reading([](const Json &data) {
            // Null data counts as an empty list, not a failure. Any other non-list answer, or a
            // sector that is not an object, still fails, and that also ends in an empty list.
            if (data.is_null())
                return std::vector<Json> {};
            return ApiData::readEach(ApiData::list(data), &objectCopy);
        }));
        co_return std::move(outcome).take();
    } catch (...) {
    }
    co_return std::vector<Json> {};
}

QCoro::Task<bool> MarketService::isMarketOpen()
{
    try {
        auto outcome = co_await m_api.get(QStringLiteral("/market/status"),
            ApiData::reading([](const Json &data) { return JsonField::flag(ApiData::object(data), "isOpen", false); }));
        co_return std::move(outcome).take();
    } catch (...) {
    }
    co_return false;
}
