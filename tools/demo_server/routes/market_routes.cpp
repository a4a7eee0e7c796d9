/*
 * Registers the demo market's read-only GET routes. Each one asks MarketData for a result computed
 * from the current time. Where the path holds a ticker, a missing result becomes a 404 through
 * DemoRoutes::orNotFound. The candle route is the only one that reads its own query: digits,
 * parseDay and periodDays turn date and period texts into whole days since 1970-01-01, and any
 * text they reject yields a 400 before MarketData is asked. The status route can be pinned open or
 * closed by an environment variable.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/price_history.h"

#include <QStringList>
#include <QStringView>

namespace
{
using Request = DemoServer::Request;
using Reply = DemoServer::Reply;

// Whole number text of at most maxDigits digits; nothing for anything else (no sign, no overflow).
std::optional<int64_t> digits(QStringView text, qsizetype maxDigits)
{
    // The length cap keeps the value small: the callers pass at most six digits, so the largest
    // result is 999,999 and the multiply below cannot overflow.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Accumulates left to right, so "042" gives 0, then 4, then 42; leading zeros are
        // accepted.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "2024-03-05" as a day since 1970-01-01; nothing for any other text.
std::optional<int64_t> parseDay(const QString &text)
{
    // Splitting on '-' leaves no room for a sign. "-2024-03-05" splits into four parts, the first
    // one empty, and is rejected.
    const QStringList parts = text.split(QLatin1Char('-'));
    // Month and day must be exactly two characters, so "2024-3-05" fails; the year may be one to
    // six digits. Values such as month 13 pass this function unchecked.
    if (parts.size() != 3 || parts[1].size() != 2 || parts[2].size() != 2)
        return std::nullopt;
    const auto year = digits(parts[0], 6), month = digits(parts[1], 2), day = digits(parts[2], 2);
    if (!year || !month || !day)
        return std::nullopt;
    return MarketData::daysFromCivil({ int(*year), int(*month), int(*day) });
}

// Days covered by a "period" value ("1y", "6m", "5d", "max"); nothing beyond the "max" span.
std::optional<int64_t> periodDays(const QString &period)
{
    // The cap of 36,500 days bounds both "max" and any count times unit. The product checked below
    // is at most 999,999 × 366, far inside int64_t.
    constexpr int64_t maxDays = 100 * 365;
    if (period == QLatin1String("max"))
        return maxDays;
    if (period.size() < 2)
        return std::nullopt;
    const QChar unit = period.back();
    // Months and years round up to 31 and 366 days, so "6m" spans 186 days and "1y" 366. Any other
    // last letter, such as "3h", gives 0 and is rejected.
    const int64_t unitDays = unit == u'd' ? 1 : unit == u'w' ? 7 : unit == u'm' ? 31 : unit == u'y' ? 366 : 0;
    const auto count = digits(QStringView(period).chopped(1), 6);
    // For example, "100y" is 100 × 366 = 36,600, which is over 36,500 and is rejected, while "max"
    // itself is allowed.
    if (unitDays == 0 || !count || *count * unitDays > maxDays)
        return std::nullopt;
    return *count * unitDays;
}

// The range of a candle request: "startDate"/"endDate", else "period" back from today, else a year.
Reply candles(const Request &request)
{
    // Whole seconds divided by 86,400 give the UTC day number, the same day count that parseDay
    // produces.
    const int64_t today = DemoRoutes::now() / 86'400;
    const QString start = request.query.queryItemValue(QStringLiteral("startDate"));
    const QString end = request.query.queryItemValue(QStringLiteral("endDate"));
    const QString period = request.query.queryItemValue(QStringLiteral("period"));
    const auto endDay = end.isEmpty() ? std::optional(today) : parseDay(end);
    // Without a period the span defaults to 365 days, so an empty query asks for the year ending
    // at the end day.
    const auto span = period.isEmpty() ? std::optional<int64_t>(365) : periodDays(period);
    if (!endDay || !span)
        return Reply::error(400, "VALIDATION_ERROR", "Invalid date range");
    // An explicit startDate wins over the period; the period only derives a start from the end
    // day. An end day of 19,787 with "5d" starts at 19,782.
    const auto startDay = start.isEmpty() ? std::optional(*endDay - *span) : parseDay(start);
    if (!startDay)
        return Reply::error(400, "VALIDATION_ERROR", "Invalid date range");
    const QString interval = request.query.queryItemValue(QStringLiteral("interval"));
    // Only an absent interval or "1d" passes; any other value is a 400 even when the dates are
    // valid.
    if (!interval.isEmpty() && interval != QLatin1String("1d"))
        return Reply::error(400, "VALIDATION_ERROR", "Only daily candles are available");
    return DemoRoutes::orNotFound(
        request, MarketData::candles(DemoRoutes::ticker(request), *startDay, std::min(*endDay, today)));
}

// The session follows New York hours; ORVANTIS_DEMO_MARKET=open (or closed) fixes it for development
// outside them.
Json marketStatus()
{
    // The computed session comes first. The override replaces only isOpen and session and leaves
    // any other fields as MarketData computed them.
    Json status = MarketData::marketStatus(DemoRoutes::now());
    const QString forced = qEnvironmentVariable("ORVANTIS_DEMO_MARKET");
    // Any other value of the variable, including an unset one, leaves the computed status
    // untouched.
    if (forced == QLatin1String("open") || forced == QLatin1String("closed")) {
        status["isOpen"] = forced == QLatin1String("open");
        status["session"] = forced == QLatin1String("open") ? "regular" : "closed";
    }
    return status;
}
} // namespace

// Quotes, candles, earnings and the market overview of the demo market.
void addMarketRoutes(DemoServer &server)
{
    // Ticker routes go through orNotFound, so an unlisted ticker answers 404; the overview routes
    // below take no ticker and reply with data directly.
    server.route("GET", QStringLiteral("/market/:ticker/quote"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::quote(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/market/:ticker/candles"), candles);
    server.route("GET", QStringLiteral("/market/:ticker/earnings"), [](const Request &request) {
        return DemoRoutes::orNotFound(request, MarketData::earnings(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/market/indices"), [](const Request &) {
        return Reply::data(MarketData::indices(DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/market/breadth"), [](const Request &) {
        return Reply::data(MarketData::breadth(DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/market/sectors"), [](const Request &) {
        return Reply::data(MarketData::sectors(DemoRoutes::now()));
    });
    server.route("GET", QStringLiteral("/market/movers"), [](const Request &request) {
        // The limit falls back to 20 when the query holds no positive whole number.
        return Reply::data(MarketData::movers(DemoRoutes::now(), DemoRoutes::limit(request, 20)));
    });
    server.route("GET", QStringLiteral("/market/indicators"), [](const Request &request) {
        return Reply::data(MarketData::technicalIndicators(DemoRoutes::now(), DemoRoutes::limit(request, 20)));
    });
    server.route("GET", QStringLiteral("/market/status"), [](const Request &) { return Reply::data(marketStatus()); });
    server.route("GET", QStringLiteral("/financial/:ticker/shareholder-returns"), [](const Request &request) {
        return DemoRoutes::orNotFound(
            request, MarketData::shareholderReturns(DemoRoutes::ticker(request), DemoRoutes::now()));
    });
}
