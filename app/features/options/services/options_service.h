#pragma once

#include "app/models/trading/option/option_chain_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class ApiClient;

// The client of the option-chain endpoint: GET "/options/chains/<ticker>?includeGreeks=true". The reply
// (about 3 MB of JSON for 8,000 options) is read on a thread of the pool straight from its bytes into the
// chain, so the calling thread only waits. The client's errors (ApiException) pass; a reply whose data is
// not a chain fails as "PARSE_ERROR".
class OptionsService
{
public:
    OptionsService();

    // The chain with its placeholder company, ready for the strategy search.
    QCoro::Task<std::shared_ptr<OptionChain>> getOptionChain(QString ticker);

private:
    ApiClient &m_api;
};
