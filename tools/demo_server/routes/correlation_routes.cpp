/*
 * Runs the correlation service route, which looks for past stretches of one ticker's chart that
 * resemble another ticker's recent one. The handler checks the JSON body's four fields, passes
 * them with the server's current time to MarketData::correlations, and echoes the inputs beside
 * the resulting betas. Bad fields or an invalid_argument from the lookup give 422, and an unknown
 * ticker gives 404.
 */
#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/correlation_data.h"

#include <stdexcept>

// The correlation service: similar past stretches of one ticker's chart for another's recent one.
void addCorrelationRoutes(DemoServer &server)
{
    using Request = DemoServer::Request;
    using Reply = DemoServer::Reply;

    server.correlationRoute("POST", QStringLiteral("/get_correlation"), [](const Request &request) {
        const Json body = request.json();
        // Gives a null value for a missing key or a body that is not an object, so the type checks
        // below reject both cases.
        const auto field = [&](const char *key) { return body.is_object() ? body.value(key, Json()) : Json(); };
        const Json ticker = field("ticker"), secondTicker = field("second_ticker");
        const Json timeframe = field("timeframe"), strategy = field("correlation_strategy");
        // timeframe must be a JSON integer; 30 passes, while 30.0 or "30" is refused with 422.
        if (!ticker.is_string() || !secondTicker.is_string() || !strategy.is_string() || !timeframe.is_number_integer())
            return Reply::json(
                { { "detail", "Expected ticker, second_ticker, timeframe and correlation_strategy" } }, 422);
        try {
            auto betas
                = MarketData::correlations(ticker, secondTicker, strategy, timeframe.get<int>(), DemoRoutes::now());
            if (!betas)
                return Reply::json({ { "detail", "Unknown ticker" } }, 404);
            return Reply::json({ { "ticker", ticker },
                { "second_ticker", secondTicker },
                { "timeframe", timeframe },
                { "correlation_strategy", strategy },
                { "betas", std::move(*betas) } });
        } catch (const std::invalid_argument &error) {
            return Reply::json({ { "detail", error.what() } }, 422);
        }
    });
}
