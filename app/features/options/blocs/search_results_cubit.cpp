/*
 * Drives the search results screen. It loads the user's watchlist, enabled strategies and filter
 * options, then searches the companies one at a time in ticker order, adding each company's trades
 * to the state and to two row models as the results arrive. Each run gets a new id that every
 * search step checks with isCurrent, and a stop request ends the run at the next company boundary.
 * A stateChanged handler compares each new state with the last one seen and emits narrower signals
 * only for the groups that changed. Selecting a company or strategy narrows the trades and seeds a
 * separate trades list, and two helpers build argument maps from the current results.
 */
#include "app/features/options/blocs/search_results_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/core/process_heap.h"
#include "app/features/options/blocs/strategy_item.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_service.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/environment.h"

#include <QQmlEngine>
#include <QSet>
#include <algorithm>

namespace
{
const QString logPrefix = QStringLiteral("SearchResultsCubitV2: ");

void logLine(const QString &message)
{
    Environment::instance().appLog().d(logPrefix + message);
}

// Role tables for the two row models map each role name to a getter on the row. Optional trade
// fields read as an empty string or false when absent.
constexpr RowRole<SearchTradeRow> searchTradeRoles[] = {
    { "tradeId", [](const SearchTradeRow &row) -> QVariant { return row.trade->id; } },
    { "ticker", [](const SearchTradeRow &row) -> QVariant { return row.trade->ticker; } },
    { "strategyType",
        [](const SearchTradeRow &row) -> QVariant { return row.trade->strategyType.value_or(QString()); } },
    { "strategyName",
        [](const SearchTradeRow &row) -> QVariant { return row.trade->strategyName.value_or(QString()); } },
    { "isOK", [](const SearchTradeRow &row) -> QVariant { return row.trade->isOK.value_or(false); } },
};

constexpr RowRole<SearchCompanyRow> companyRoles[] = {
    { "ticker", [](const SearchCompanyRow &row) -> QVariant { return row.company->ticker; } },
    { "name", [](const SearchCompanyRow &row) -> QVariant { return row.company->name; } },
    { "tradesCount", [](const SearchCompanyRow &row) -> QVariant { return row.tradesCount; } },
};

// Wraps each trade in a row and keeps the order; an empty list gives no rows.
QList<SearchTradeRow> tradeRows(const QList<TradeRef> &trades)
{
    QList<SearchTradeRow> rows;
    rows.reserve(trades.size());
    for (const TradeRef &trade : trades)
        rows.append({ trade });
    return rows;
}
} // namespace

// Everything one load brings back, gathered before any of it is published so that the state
// changes in one step.
struct SearchResultsCubit::LoadedInputs {
    QStringList tickers;
    QList<CompanyRef> companies;
    QList<StrategyRef> strategies;
    std::shared_ptr<const StrategyFilterMap> filters;
};

// Preference for the best-trades switch; initialize reads it and each toggle writes it.
const QString SearchResultsCubit::preferenceKey = QStringLiteral("shouldShowOnlyBestTrades");

// The models are given a function that returns each row's trade id or company ticker.
SearchResultsCubit::SearchResultsCubit(QObject *parent)
    : StateHolder(parent)
    , m_displayedTrades(searchTradeRoles, [](const SearchTradeRow &row) { return row.trade->id; })
    , m_companiesWithTrades(companyRoles, [](const SearchCompanyRow &row) { return row.company->ticker; })
{
    // The process-wide services need the environment; fail here rather than at the first search.
    SearchResultsService::instance();
    // Connected before anything is published, so every state change from here on passes through
    // noteChanges.
    connect(this, &StateHolder::stateChanged, this, &SearchResultsCubit::noteChanges);
    // Seeded from the initial state, so the first comparison in noteChanges has a baseline and an
    // unchanged list emits nothing.
    m_companiesListInputs = state().companiesListInputs();
    m_companiesColumnInputs = state().companiesColumnInputs();
}

// Compares the new state with m_seen, the state seen on the previous call. For example,
// setGridView changes only isGridView, so none of the three flags is set and nothing is emitted. A
// toggle of the best-trades switch sets results and companies.
void SearchResultsCubit::noteChanges()
{
    const SearchResultsState &now = state();
    const bool results = now.proposedTrades != m_seen.proposedTrades
        || now.shouldShowOnlyBestTrades != m_seen.shouldShowOnlyBestTrades
        || now.userStrategies != m_seen.userStrategies;
    const bool selection = now.userStrategies != m_seen.userStrategies || now.selectedCompany != m_seen.selectedCompany
        || now.selectedStrategy != m_seen.selectedStrategy
        || now.tradesForSelectedCompany != m_seen.tradesForSelectedCompany;
    // What the companies lists read; the inputs are made (a pass over the trades) only when one changed.
    const bool companies = results || now.companies != m_seen.companies || now.userTickers != m_seen.userTickers
        || now.searchFinishedForTickers != m_seen.searchFinishedForTickers || now.companyErrors != m_seen.companyErrors
        || now.companiesWithTrades != m_seen.companiesWithTrades || now.isSearching != m_seen.isSearching
        || now.isSearchActive != m_seen.isSearchActive;
    // Updated before emitting, so a handler that publishes again is compared with this state and
    // not the older one.
    m_seen = now;
    if (results)
        Q_EMIT resultsChanged();
    if (selection)
        Q_EMIT selectionChanged();
    if (companies) {
        CompaniesListInputs list = now.companiesListInputs();
        CompaniesListInputs column = now.companiesColumnInputs();
        // Even when a watched field changed, companiesChanged fires only if the derived inputs
        // differ; for example, an isSearching flip that leaves both inputs equal emits nothing.
        if (list != m_companiesListInputs || column != m_companiesColumnInputs) {
            m_companiesListInputs = std::move(list);
            m_companiesColumnInputs = std::move(column);
            Q_EMIT companiesChanged();
        }
    }
}

SearchResultsCubit::~SearchResultsCubit()
{
    close();
    // A search frees hundreds of megabytes across the pools' arenas; the screen closing is when to give
    // them back rather than keep them for the next search. What the screen read from this holder (copies
    // of its state, lists of trades) waits in the script engine's heap for a collection that its own
    // pace may put off for long, so one runs first and the release takes that memory too.
    ProcessHeap::releaseFreedSoon([engine = m_scriptEngine] {
        if (engine)
            engine->collectGarbage();
    });
}

void SearchResultsCubit::onClose()
{
    // Read by searchCompany, acceptCompanyResult and the progress callback, so a running search
    // ends at its next step.
    m_stopRequested = true;
    m_selectedTradesList.close();
}

// Fails as a whole if any awaited request throws, and loadInitialData's error handler gets the
// exception.
QCoro::Task<SearchResultsCubit::LoadedInputs> SearchResultsCubit::loadInputs()
{
    LoadedInputs inputs;
    const User user = co_await UserService::instance().getMe();
    inputs.tickers = user.watchlist;
    const DateTime now = Clock::now();
    for (const QString &ticker : inputs.tickers)
        inputs.companies.append(std::make_shared<const Company>(ticker, now, now, ticker, ticker));
    // Companies are sorted by ticker, and the sort is stable so duplicate tickers keep their
    // watchlist order. For example, a watchlist of MSFT, AAPL is searched as AAPL, then MSFT.
    std::stable_sort(inputs.companies.begin(), inputs.companies.end(), [](const CompanyRef &a, const CompanyRef &b) {
        return a->ticker < b->ticker;
    });

    TradingService trading;
    QSet<QString> enabled;
    const std::vector<StrategyFilter> filters = co_await trading.getStrategyFilters();
    for (const StrategyFilter &filter : filters) {
        if (filter.enabled)
            enabled.insert(filter.strategyType);
    }
    // Strategies are kept in catalogue order, and only those whose id is among the enabled filter
    // types; one without an id is never kept.
    for (std::unique_ptr<Strategy> &strategy : StrategyCatalogue::getAllStrategies()) {
        if (strategy->id() && enabled.contains(*strategy->id()))
            inputs.strategies.append(StrategyRef(std::move(strategy)));
    }
    inputs.filters = co_await SearchResultsService::instance().getStrategyFilterOptions();
    co_return inputs;
}

void SearchResultsCubit::initialize()
{
    // Kept for the destructor's garbage collection; it is null when no QML engine owns this
    // object.
    m_scriptEngine = qmlEngine(this);
    SearchResultsState next = state().copyWith();
    next.shouldShowOnlyBestTrades = Environment::instance().prefs().getBool(preferenceKey).value_or(false);
    // The initial state is the current one: a stored switch that reads as it does (off, or absent) changes
    // nothing and publishes nothing.
    if (next != state())
        m_state.publish(next);
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Search Results List") },
        { QStringLiteral("matomoName"), QStringLiteral("Search Results List") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
    trackTab();
    loadInitialData(false);
}

// A refresh always starts a search, so missing inputs show startSearch's message instead of
// nothing happening.
void SearchResultsCubit::handleEvent()
{
    loadInitialData(true);
}

// A later load replaces an earlier one (the same request kind), so initialize and a refresh that overlap
// start one run between them.
void SearchResultsCubit::loadInitialData(bool startsAlways)
{
    // Both loading flags are raised before the request, and applyLoaded or applyLoadFailure clears
    // them.
    SearchResultsState loading = state().copyWith();
    loading.isLoadingStrategies = true;
    loading.isLoadingCompanies = true;
    m_state.publish(loading);
    launch(
        m_load,
        loadInputs(),
        [this, startsAlways](const LoadedInputs &inputs) {
            applyLoaded(inputs);
            // On first open, a search starts only when both lists loaded, and applyLoaded's
            // message stays shown otherwise. A refresh always calls startSearch, which reports any
            // missing inputs itself.
            if (startsAlways || (!state().companies.isEmpty() && !state().userStrategies.isEmpty()))
                startSearch();
        },
        [this, startsAlways](std::exception_ptr error) {
            applyLoadFailure(error);
            if (startsAlways)
                startSearch();
        });
}

void SearchResultsCubit::applyLoaded(const LoadedInputs &inputs)
{
    logLine(QStringLiteral("loaded %1 companies and %2 strategies")
                .arg(inputs.companies.size())
                .arg(inputs.strategies.size()));
    SearchResultsState next = state().copyWith();
    next.userStrategies = inputs.strategies;
    next.companies = inputs.companies;
    next.userTickers = inputs.tickers;
    next.strategyFilterOptions = inputs.filters;
    next.isLoadingStrategies = false;
    next.isLoadingCompanies = false;
    // The loaded lists are still published when one is empty, together with the message.
    if (inputs.companies.isEmpty() || inputs.strategies.isEmpty())
        next.errorMessage = QStringLiteral(
            "No companies or strategies selected. Please go back and select companies and strategies.");
    m_state.publish(next);
}

void SearchResultsCubit::applyLoadFailure(std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    Environment::instance().appLog().e(logPrefix + QStringLiteral("Error loading data: ") + text);
    SearchResultsState next = state().copyWith();
    next.isLoadingStrategies = false;
    next.isLoadingCompanies = false;
    next.errorMessage = QStringLiteral("Error loading data: ") + text;
    m_state.publish(next);
}

void SearchResultsCubit::startSearch()
{
    if (isClosed())
        return;
    // Refuses to start without both companies and strategies, and leaves any earlier results in
    // place.
    if (state().companies.isEmpty() || state().userStrategies.isEmpty()) {
        SearchResultsState next = state().copyWith();
        next.errorMessage = QStringLiteral("No companies or strategies selected for search");
        m_state.publish(next);
        return;
    }
    // A new run id makes every step still pending from an older run fail isCurrent. The stop flag
    // is reset so that an earlier stop does not end this run.
    const quint64 run = ++m_runId;
    m_stopRequested = false;
    // Strategy ids are fixed once per run, so a reload during a run does not change which kinds
    // later companies are searched for. A strategy without an id adds an empty string.
    m_runStrategyIds.clear();
    for (const StrategyRef &strategy : state().userStrategies)
        m_runStrategyIds.append(strategy->id().value_or(QString()));

    SearchResultsState next = state().copyWith();
    next.isSearchActive = true;
    next.isSearching = true;
    next.currentTickerIndex = 0;
    // All per-run results are cleared, and the two row models are emptied after the publish so
    // that they match the state.
    next.searchFinishedForTickers.clear();
    next.proposedTrades.clear();
    next.companiesWithTrades.clear();
    next.companyErrors.clear();
    next.searchProgressMessage = QStringLiteral("Starting search...");
    m_state.publish(next);
    m_displayedTrades.replace({});
    m_companiesWithTrades.replace({});
    searchCompany(run, 0);
}

// Companies are searched by chaining: each accepted result calls this with index + 1. For example,
// with 3 companies, indexes 0, 1 and 2 are searched and index 3 finishes the run; index 0 shows
// "Searching AAPL (1/3)".
void SearchResultsCubit::searchCompany(quint64 run, qsizetype index)
{
    if (!isCurrent(run))
        return;
    const QList<CompanyRef> &companies = state().companies;
    if (m_stopRequested || index >= companies.size()) {
        finishRun(run);
        return;
    }
    const CompanyRef company = companies[index];
    const QString ticker = company->ticker;
    SearchResultsState next = state().copyWith();
    next.currentTickerIndex = int(index);
    next.searchProgressMessage
        = QStringLiteral("Searching %1 (%2/%3)").arg(ticker).arg(index + 1).arg(companies.size());
    m_state.publish(next);

    // Progress is ignored once the run is stale or stopped; otherwise it shows as the ticker, a
    // colon and the service's text.
    auto progress = whileOpen([this, run, ticker](const QString &text) {
        if (!isCurrent(run) || m_stopRequested)
            return;
        SearchResultsState reported = state().copyWith();
        reported.searchProgressMessage = ticker + QStringLiteral(": ") + text;
        m_state.publish(reported);
    });
    launch(
        m_companySearch,
        SearchResultsService::instance().searchTradesForCompany(
            *company, progress, m_runStrategyIds, state().strategyFilterOptions),
        [this, run, index, company](
            SearchResult result) { acceptCompanyResult(run, index, company, std::move(result)); },
        [this, run, index, company](std::exception_ptr error) {
            acceptCompanyResult(run, index, company, SearchResult { {}, QString::fromStdString(errorText(error)) });
        });
}

void SearchResultsCubit::acceptCompanyResult(
    quint64 run, qsizetype index, const CompanyRef &company, SearchResult result)
{
    if (!isCurrent(run))
        return;
    const QString &ticker = company->ticker;
    // After a stop, the result that arrives is dropped rather than added, and the run is finished.
    if (m_stopRequested) {
        logLine(QStringLiteral("search stopped at %1 (%2); its result is dropped").arg(index).arg(ticker));
        finishRun(run);
        return;
    }
    SearchResultsState next = state().copyWith();
    QList<TradeRef> found;
    // Counts trades with isOK only for the log line.
    int best = 0;
    for (Trade &trade : result.trades) {
        best += trade.isOK.value_or(false) ? 1 : 0;
        found.append(std::make_shared<const Trade>(std::move(trade)));
    }
    logLine(QStringLiteral("%1: %2 trades, %3 with isOK").arg(ticker).arg(found.size()).arg(best));
    // The error is recorded for the ticker, but any trades that came with it are still added.
    if (result.error) {
        Environment::instance().appLog().w(logPrefix + ticker + QStringLiteral(": ") + *result.error);
        next.companyErrors.insert(ticker, *result.error);
    }
    if (found.isEmpty())
        logLine(ticker + QStringLiteral(": no trades"));
    next.proposedTrades.append(found);
    next.searchFinishedForTickers.append(ticker);
    if (!found.isEmpty())
        next.companiesWithTrades.append(company);
    m_state.publish(next);

    // Only trades that pass isDisplayed go to the displayed model, while all of them go into
    // proposedTrades, so a later toggle can rebuild the list from the full set.
    QList<TradeRef> shown;
    for (const TradeRef &trade : found) {
        if (state().isDisplayed(*trade))
            shown.append(trade);
    }
    m_displayedTrades.append(tradeRows(shown));
    if (!found.isEmpty())
        m_companiesWithTrades.append({ SearchCompanyRow { company, int(found.size()) } });
    // Chained from here, so companies are searched strictly one after another.
    searchCompany(run, index + 1);
}

void SearchResultsCubit::finishRun(quint64 run)
{
    if (!isCurrent(run))
        return;
    SearchResultsState next = state().copyWith();
    next.isSearchActive = false;
    next.isSearching = false;
    // The message tells whether the run ended by a stop or by reaching the last company.
    next.searchProgressMessage = m_stopRequested ? QStringLiteral("Search stopped") : QStringLiteral("Search complete");
    m_state.publish(next);
}

// Clears the flags at once. The pending company result is then dropped when it arrives, and
// finishRun publishes "Search stopped".
void SearchResultsCubit::stopSearch()
{
    m_stopRequested = true;
    SearchResultsState next = state().copyWith();
    next.isSearchActive = false;
    next.isSearching = false;
    m_state.publish(next);
}

void SearchResultsCubit::setScreenSize(bool isSmallScreen)
{
    SearchResultsState next = state().copyWith();
    next.isSmallScreen = isSmallScreen;
    m_state.publish(next);
}

void SearchResultsCubit::setGridView(bool isGridView)
{
    SearchResultsState next = state().copyWith();
    next.isGridView = isGridView;
    m_state.publish(next);
}

void SearchResultsCubit::switchTab(int index)
{
    // The tab is tracked only on a real change and only while open.
    const bool changed = index != state().currentTab;
    SearchResultsState next = state().copyWith();
    next.currentTab = index;
    m_state.publish(next);
    if (changed && !isClosed())
        trackTab();
}

// The tab shown, once when the screen opens and on each change.
void SearchResultsCubit::trackTab() const
{
    const QString text = QStringLiteral("Search Results Tab ") + QString::number(state().currentTab);
    QVariantMap properties { { QStringLiteral("tab_switched"), text },
        { QStringLiteral("matomoName"), text },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Navigation"), properties);
}

void SearchResultsCubit::toggleBestTrades()
{
    const bool value = !state().shouldShowOnlyBestTrades;
    // Saved before publishing, so the stored switch flips even if the publish reports no change.
    Environment::instance().prefs().setBool(preferenceKey, value);
    SearchResultsState next = state().copyWith();
    next.shouldShowOnlyBestTrades = value;
    // The picked company's lists follow the switch at once, as every other list of the screen does; the
    // picked strategy stays picked.
    if (const CompanyRef company = next.selectedCompany) {
        next.tradesForSelectedCompany = next.getTradesForCompany(*company);
        if (next.selectedStrategy)
            next.tradesForSelectedCompanyAndStrategy
                = next.getTradesForCompanyAndStrategy(*company, *next.selectedStrategy);
    }
    // When the publish reports no change, the models stay as they are. Otherwise the displayed
    // trades are rebuilt from the whole result set under the new switch.
    if (!m_state.publish(next))
        return;
    m_displayedTrades.replace(tradeRows(state().displayedTrades()));
    if (state().selectedCompany)
        seedSelectedTrades();
}

void SearchResultsCubit::selectCompany(const QString &ticker)
{
    for (const CompanyRef &company : state().companies) {
        if (company->ticker == ticker) {
            selectCompany(company);
            return;
        }
    }
}

// Offers the user's strategies whose id matches a strategy type among the company's trades. For
// example, trades of types A and B with user strategies A and C give [A]. Any strategy that was
// picked is cleared.
void SearchResultsCubit::selectCompany(const CompanyRef &company)
{
    QSet<QString> kinds;
    for (const TradeRef &trade : state().proposedTrades) {
        if (trade->ticker == company->ticker)
            kinds.insert(trade->strategyType.value_or(QString()));
    }
    QList<StrategyRef> strategies;
    for (const StrategyRef &strategy : state().userStrategies) {
        if (strategy->id() && kinds.contains(*strategy->id()))
            strategies.append(strategy);
    }
    SearchResultsState next = state().copyWith();
    next.selectedCompany = company;
    next.strategiesForSelectedCompany = strategies;
    next.tradesForSelectedCompany = state().getTradesForCompany(*company);
    next.selectedStrategy.reset();
    next.tradesForSelectedCompanyAndStrategy.reset();
    m_state.publish(next);
    seedSelectedTrades();
}

void SearchResultsCubit::selectStrategy(const QString &strategyId)
{
    // An empty id clears the strategy, and an id not among the user's strategies changes nothing.
    if (strategyId.isEmpty()) {
        selectStrategy(StrategyRef());
        return;
    }
    for (const StrategyRef &strategy : state().userStrategies) {
        if (strategy->id() == strategyId) {
            selectStrategy(strategy);
            return;
        }
    }
}

void SearchResultsCubit::selectStrategy(const StrategyRef &strategy)
{
    // A strategy can be picked only after a company.
    if (!state().selectedCompany)
        return;
    SearchResultsState next = state().copyWith();
    next.selectedStrategy = strategy;
    if (strategy)
        next.tradesForSelectedCompanyAndStrategy
            = state().getTradesForCompanyAndStrategy(*state().selectedCompany, *strategy);
    else
        next.tradesForSelectedCompanyAndStrategy.reset();
    m_state.publish(next);
    seedSelectedTrades();
}

namespace
{
// Copies each trade out of its shared pointer for the trades list and for the variant conversion.
QList<Trade> tradeList(const QList<TradeRef> &trades)
{
    QList<Trade> values;
    values.reserve(trades.size());
    for (const TradeRef &trade : trades)
        values.append(*trade);
    return values;
}

QVariantList tradeVariants(const QList<TradeRef> &trades)
{
    return TradeVariants::toVariants(tradeList(trades));
}
} // namespace

void SearchResultsCubit::seedSelectedTrades()
{
    // Skipped once closed, since onClose has closed the list.
    if (!isClosed())
        m_selectedTradesList.seed(TradesListState::loaded(tradeList(state().selectedTrades()), std::nullopt, 0));
}

void SearchResultsCubit::seedAllTrades(TradesListCubit *list) const
{
    // A null list is ignored; the list is seeded with the displayed trades and sorted by trade
    // rating.
    if (list && !isClosed())
        list->seed(TradesListState::loaded(
            tradeList(state().displayedTrades()), std::nullopt, 0, TradeSortCriteria::tradeRating, false));
}

// When the company has no trades, every user strategy is offered; otherwise only those whose id
// matches a type among its trades. An unknown ticker gives an empty map.
QVariantMap SearchResultsCubit::companyStrategiesArguments(const QString &ticker) const
{
    const auto company = std::find_if(
        state().companies.begin(), state().companies.end(), [&](const CompanyRef &c) { return c->ticker == ticker; });
    if (company == state().companies.end())
        return {};
    const QList<TradeRef> trades = state().getTradesForCompany(**company);
    QSet<QString> kinds;
    for (const TradeRef &trade : trades)
        kinds.insert(trade->strategyType.value_or(QString()));
    QVariantList strategies;
    for (const StrategyRef &strategy : state().userStrategies) {
        if (trades.isEmpty() || (strategy->id() && kinds.contains(*strategy->id())))
            strategies.append(QVariant::fromValue(StrategyItem(strategy)));
    }
    return { { QStringLiteral("strategies"), strategies },
        { QStringLiteral("trades"), tradeVariants(trades) },
        { QStringLiteral("company"), QVariant::fromValue(**company) },
        { QStringLiteral("allowShowAll"), true } };
}

// Trades are taken from the displayed set only, so the best-trades switch applies here too. An
// unknown id gives an empty map.
QVariantMap SearchResultsCubit::strategyTradesArguments(const QString &strategyId) const
{
    for (const StrategyRef &strategy : state().userStrategies) {
        if (strategy->id() != strategyId)
            continue;
        QList<TradeRef> trades;
        for (const TradeRef &trade : state().displayedTrades()) {
            if (trade->strategyType == strategyId)
                trades.append(trade);
        }
        return { { QStringLiteral("trades"), tradeVariants(trades) },
            { QStringLiteral("strategy"), QVariant::fromValue(StrategyItem(strategy)) } };
    }
    return {};
}
