#include "routes.h"

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/demo_chains.h"
#include "tools/demo_server/routes/route_helpers.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/series_cache.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{

// The reply bytes of each chain asked for, by ticker and day: a chain is generated once a day. A server
// that runs for weeks starts over now and then.
class ChainReplies
{
public:
    QByteArray reply(const std::string &ticker, int64_t day, const auto &make)
    {
        const auto key = std::make_pair(ticker, day);
        {
            const std::lock_guard lock(m_mutex);
            if (const auto it = m_replies.find(key); it != m_replies.end())
                return it->second;
        }
        // Made outside the lock: two first requests for one chain make it twice rather than wait in turn
        // behind every other chain.
        QByteArray made = make();
        const std::lock_guard lock(m_mutex);
        if (m_replies.size() >= maxKept)
            m_replies.clear();
        return m_replies.emplace(key, std::move(made)).first->second;
    }

private:
    static constexpr size_t maxKept = 64;
    std::mutex m_mutex;
    std::map<std::pair<std::string, int64_t>, QByteArray> m_replies;
};

} // namespace

// Option chains of the demo market's companies and index funds, priced around each one's current price.
void addOptionRoutes(DemoServer &server)
{
    auto replies = std::make_shared<ChainReplies>();
    server.route("GET", QStringLiteral("/options/chains/:ticker"), [replies](const DemoServer::Request &request) {
        const std::string ticker = DemoRoutes::ticker(request);
        const int64_t now = DemoRoutes::now();
        const int64_t day = MarketData::dayOf(now);
        const auto company = MarketData::company(ticker, now);
        const auto settings
            = company ? DemoChains::settings(ticker, (*company)["currentMid"].get<double>(), day) : std::nullopt;
        if (!settings)
            return DemoRoutes::orNotFound(request, std::nullopt);
        const QByteArray body = replies->reply(ticker, day, [&]() -> QByteArray {
            const std::string chain = OptionChainGenerator::generateText(*settings);
            return "{\"success\":true,\"data\":" + QByteArray::fromStdString(chain) + '}';
        });
        return DemoServer::Reply::bytes(body, "application/json; charset=utf-8");
    });
}
