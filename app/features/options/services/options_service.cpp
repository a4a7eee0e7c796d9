#include "app/features/options/services/options_service.h"

#include "app/models/trading/option/option_chain_bytes.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/utils/environment.h"

#include <vector>

namespace
{
struct ChainReply {
    std::shared_ptr<OptionChain> chain;
    std::vector<int64_t> skippedExpirations; // logged on the calling thread
};

ChainReply readChainReply(const HttpResponse &response)
{
    ChainReply reply;
    readApiResponseBytes(
        response,
        [&](const simdjson::dom::element &data) {
            reply.chain = std::make_shared<OptionChain>(OptionChainBytes::read(data, &reply.skippedExpirations));
        },
        [&](const Json &data) { reply.chain = std::make_shared<OptionChain>(OptionChain::fromJson(data)); });
    return reply;
}
} // namespace

OptionsService::OptionsService()
    : m_api(ApiClient::instance())
{
}

QCoro::Task<std::shared_ptr<OptionChain>> OptionsService::getOptionChain(QString ticker)
{
    ApiClient &api = m_api; // the call needs nothing of this service once under way
    Json query = Json::object();
    query["includeGreeks"] = "true";
    ChainReply reply = co_await api.getResponseInBackground(
        QStringLiteral("/options/chains/") + ApiUrl::segment(ticker), readChainReply, std::move(query));
    for (const int64_t expiration : reply.skippedExpirations)
        Environment::instance().appLog().d(QStringLiteral("Skipping invalid expiration: %1").arg(expiration));
    co_return std::move(reply.chain);
}
