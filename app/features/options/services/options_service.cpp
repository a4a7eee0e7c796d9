/*
 * Fetches one ticker's option chain and turns the reply into an OptionChain. getOptionChain asks
 * the API client for the chains endpoint with greeks included. readChainReply, handed to the
 * client as the reply reader, builds the chain from either the raw byte document or a JSON value,
 * and logs the expirations the byte reader skipped.
 */
#include "app/features/options/services/options_service.h"

#include "app/models/trading/option/option_chain_bytes.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/utils/environment.h"

#include <algorithm>
#include <vector>

namespace
{
// The expirations whose skipping is written out one by one; beyond them a chain logs one line more.
constexpr size_t skippedLogged = 3;

std::shared_ptr<OptionChain> readChainReply(const HttpResponse &response)
{
    std::shared_ptr<OptionChain> chain;
    std::vector<int64_t> skipped;
    // readApiResponseBytes is given two readers, and only the byte reader fills skipped, so a
    // reply read through the Json reader logs no skipped expirations.
    readApiResponseBytes(
        response,
        [&](const simdjson::dom::element &data) {
            chain = std::make_shared<OptionChain>(OptionChainBytes::read(data, &skipped));
        },
        [&](const Json &data) { chain = std::make_shared<OptionChain>(OptionChain::fromJson(data)); });
    const AppLog &log = Environment::instance().appLog();
    // Example: 5 skipped expirations give three single lines, then "Skipping 2 more invalid
    // expirations".
    for (size_t i = 0; i < std::min(skipped.size(), skippedLogged); ++i)
        log.d(QStringLiteral("Skipping invalid expiration: %1").arg(skipped[i]));
    if (skipped.size() > skippedLogged)
        log.d(QStringLiteral("Skipping %1 more invalid expirations").arg(skipped.size() - skippedLogged));
    return chain;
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
    co_return co_await api.getResponseInBackground(
        QStringLiteral("/options/chains/") + ApiUrl::segment(ticker), readChainReply, std::move(query));
}
