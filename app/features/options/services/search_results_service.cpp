/*
 * Runs one company's trade search from start to finish. fetchOptionChain loads the chain through a
 * short-lived OptionsService, and pricedCompany fills in a missing mid or price from the chain's
 * quotes. StrategyCalculator then runs the selected kinds over the chain, and its outcome becomes
 * a SearchResult. Errors derived from std::exception are logged and returned as the result's error
 * text rather than thrown. getStrategyFilterOptions separately loads the user's filter sets
 * through the held StrategyService, for the caller to pass into searches.
 */
#include "app/features/options/services/search_results_service.h"

#include "app/core/errors.h"
#include "app/features/options/services/options_service.h"
#include "app/utils/environment.h"

namespace
{
// The first positive underlying price that the chain's quotes carry, in chain order.
std::optional<double> chainPrice(const OptionChain &chain)
{
    for (const OptionChainExpiration &expiration : chain.expirations()) {
        for (const OptionChainSide &side : expiration.sides) {
            for (const Option &option : side.options()) {
                if (option.underlyingPrice > 0)
                    return option.underlyingPrice;
            }
        }
    }
    // Also reached for a chain with no expirations, or one whose every quote is zero or negative.
    return std::nullopt;
}

// An absent value and a value of 0 or below both count as no price.
bool isPrice(const std::optional<double> &value)
{
    return value && *value > 0;
}

// The company the kinds are searched for. The watchlist's placeholder companies carry no price, and every
// price check would read 0: they take their mid and price from the chain's quotes. Nothing when neither
// has a price.
std::optional<Company> pricedCompany(Company company, const OptionChain &chain)
{
    // A company whose two values are both already positive is returned untouched, and the chain is
    // not walked.
    if (isPrice(company.currentMid) && isPrice(company.currentPrice))
        return company;
    const std::optional<double> quoted = chainPrice(chain);
    // Example: mid absent, price 0 and a chain quote of 101.5 give mid 101.5, then price 101.5.
    // With no quote, the mid falls back to the price and the price falls back to the new mid, so
    // one positive value fills both.
    if (!isPrice(company.currentMid))
        company.currentMid = quoted ? quoted : company.currentPrice;
    if (!isPrice(company.currentPrice))
        company.currentPrice = quoted ? quoted : company.currentMid;
    // After the fallbacks, a positive price or any quote always leaves a positive mid, so checking
    // the mid alone catches the case where neither exists.
    if (!isPrice(company.currentMid))
        return std::nullopt;
    return company;
}

QString failureText(const std::vector<StrategyKindOutcome> &failures)
{
    QStringList parts;
    for (const StrategyKindOutcome &failure : failures)
        parts.append(failure.kindId + QStringLiteral(": ") + failure.error.value_or(QString()));
    return QStringLiteral("Some strategies failed: ") + parts.join(QStringLiteral("; "));
}

void logError(const QString &text)
{
    Environment::instance().appLog().e(text);
}
} // namespace

SearchResultsService &SearchResultsService::instance()
{
    static SearchResultsService *service = new SearchResultsService; // lives for the process
    return *service;
}

SearchResultsService::SearchResultsService() = default;

QCoro::Task<SearchResult> SearchResultsService::searchTradesForCompany(
    Company company, SearchProgress progress, QStringList strategyIds, std::shared_ptr<const StrategyFilterMap> filters)
{
    // progress is captured by reference; as a coroutine parameter it lives in the coroutine frame
    // for the whole search.
    const auto report = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    // Copied before company is moved into pricedCompany, so the log and error texts can still name
    // the ticker.
    const QString ticker = company.ticker;
    try {
        report(QStringLiteral("Loading option chain..."));
        std::shared_ptr<OptionChain> chain = co_await fetchOptionChain(ticker);
        // fetchOptionChain has already logged the cause; only this generic text reaches the
        // result.
        if (!chain)
            co_return SearchResult { {}, QStringLiteral("Failed to load option chain") };
        std::optional<Company> priced = pricedCompany(std::move(company), *chain);
        if (!priced) {
            const QString text
                = QStringLiteral("No price for %1: neither the company nor its option chain quotes one").arg(ticker);
            logError(QStringLiteral("SearchResultsServiceV2: ") + text);
            co_return SearchResult { {}, text };
        }
        // The priced company replaces the chain's own company before the chain is made read-only
        // and shared with the kind jobs.
        chain->company = std::move(*priced);
        report(QStringLiteral("Analyzing strategies..."));
        CompanyStrategiesOutcome outcome = co_await StrategyCalculator::calculateAllStrategiesForCompany(
            progress, std::shared_ptr<const OptionChain>(std::move(chain)), std::move(strategyIds), std::move(filters));
        report(QStringLiteral("Found %1 trades").arg(outcome.trades.size()));
        SearchResult result { std::move(outcome.trades), std::nullopt };
        // The trades of the kinds that succeeded stay in the result even when the error text is
        // set.
        if (!outcome.failures.empty()) {
            result.error = failureText(outcome.failures);
            logError(QStringLiteral("SearchResultsServiceV2: Error searching trades for ") + ticker
                + QStringLiteral(": ") + *result.error);
        }
        co_return result;
    } catch (const std::exception &error) {
        const QString text = QString::fromStdString(errorText(error));
        logError(QStringLiteral("SearchResultsServiceV2: Error searching trades for ") + ticker + QStringLiteral(": ")
            + text);
        co_return SearchResult { {}, text };
    }
}

QCoro::Task<std::shared_ptr<OptionChain>> SearchResultsService::fetchOptionChain(QString ticker)
{
    try {
        co_return co_await OptionsService().getOptionChain(ticker);
    } catch (const std::exception &error) {
        logError(QStringLiteral("SearchResultsServiceV2: Error fetching option chain for ") + ticker
            + QStringLiteral(": ") + QString::fromStdString(errorText(error)));
    }
    co_return std::shared_ptr<OptionChain>();
}

// An empty map also yields null, so callers see the same null for no sets and for a failure. Any
// exception, not only std::exception, is reported to the environment.
QCoro::Task<std::shared_ptr<const StrategyFilterMap>> SearchResultsService::getStrategyFilterOptions()
{
    try {
        StrategyFilterMap sets = co_await m_strategyService.getAll();
        if (!sets.empty())
            co_return std::make_shared<const StrategyFilterMap>(std::move(sets));
    } catch (...) {
        Environment::instance().captureException(std::current_exception());
    }
    co_return std::shared_ptr<const StrategyFilterMap>();
}
