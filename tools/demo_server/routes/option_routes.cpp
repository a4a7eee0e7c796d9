#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/market_data.h"
#include "tools/option_chains/option_chain_generator.h"

namespace
{

// Expirations fall at 20:00 UTC (the close in New York) of whole days from today.
constexpr int64_t chainAnchorSeconds = 14 * 3'600;

} // namespace

// Option chains of the demo market's companies, priced around each company's current price.
void addOptionRoutes(DemoServer &server)
{
    server.route("GET", QStringLiteral("/options/chains/:ticker"), [](const DemoServer::Request &request) {
        const std::string ticker = DemoRoutes::ticker(request);
        const int64_t now = DemoRoutes::now();
        const auto company = MarketData::company(ticker, now);
        if (!company)
            return DemoRoutes::orNotFound(request, std::nullopt);
        OptionChainGenerator::Settings settings;
        settings.ticker = ticker;
        settings.underlyingPrice = (*company)["currentMid"].get<double>();
        settings.nowSeconds = now - now % 86'400 + chainAnchorSeconds;
        return DemoServer::Reply::data(OptionChainGenerator::generate(settings));
    });
}
