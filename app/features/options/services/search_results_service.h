#pragma once

#include "app/features/options/services/strategy_calculator.h"
#include "app/features/options/services/strategy_service.h"
#include "app/models/company/company.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// One company's search: the trades found and, when something failed, the text that says what. Both may
// come together: a kind that failed does not cost the other kinds their trades.
struct SearchResult {
    std::vector<Trade> trades;
    std::optional<QString> error;
};

// The strategy search of one company at a time, for the search results holder: fetch the company's chain,
// run the selected kinds over it, hand back the candidates; and the user's filter sets. One process-wide
// instance. Its calls run on the calling thread and need nothing of their caller once started; the heavy
// work (reading the chain, the kinds' searches) runs on the global thread pool.
class SearchResultsService
{
public:
    // Made on first use; throws StateError before Environment::init.
    static SearchResultsService &instance();

    // Never fails: every error becomes the result's error. Progress: "Loading option chain...",
    // "Analyzing strategies...", one text per selected kind, "Found <n> trades". A company without a price
    // of its own takes it from its chain's quotes.
    QCoro::Task<SearchResult> searchTradesForCompany(Company company,
        SearchProgress progress,
        QStringList strategyIds,
        std::shared_ptr<const StrategyFilterMap> filters);
    // Nothing on any error (logged).
    QCoro::Task<std::shared_ptr<OptionChain>> fetchOptionChain(QString ticker);
    // The user's sets by kind; nothing when there are none or on any error (reported).
    QCoro::Task<std::shared_ptr<const StrategyFilterMap>> getStrategyFilterOptions();

private:
    SearchResultsService();

    StrategyService m_strategyService;
};
