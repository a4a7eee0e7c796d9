/*
 * Runs the companies list screen. initialize publishes Loading, gets the companies (or takes those
 * given) and the watchlist tickers, then publishes a Loaded state with the popular and recently
 * added lists. Searches wait 300 ms and apply only if the state has not changed since they were
 * typed. Adding, refreshing and saving each run under their own Request and end by publishing a
 * copy of the current state with their flag cleared. A save asked for while the state shows one
 * running is queued, and finishSave sends the latest selection afterwards. Failures are reported
 * through captureFailure.
 */
#include "app/features/company/blocs/companies_list_cubit.h"

#include "app/core/clock.h"
#include "app/utils/environment.h"

using CompaniesService = CompaniesListService;

namespace
{
// Reports only; each caller decides the state to publish.
void captureFailure(std::exception_ptr error)
{
    Environment::instance().captureException(error);
}
} // namespace

CompaniesListCubit::CompaniesListCubit(QObject *parent)
    : StateHolder(parent)
{
    // Every filterCompanies call restarts the timer, so only the last query after a 300 ms pause
    // applies. Typing "a", "ab", "abc" quickly searches once, for "abc".
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(300);
    connect(&m_debounce, &QTimer::timeout, this, &CompaniesListCubit::applySearch);
}

QCoro::Task<CompaniesListCubit::Loaded> CompaniesListCubit::load(std::optional<QList<CompanyRef>> given)
{
    // Given companies skip the fetch, but the tickers are always fetched. A throw from either
    // fails the whole load.
    Loaded loaded;
    // No co_await inside a conditional expression: GCC 12 miscompiles it.
    if (given)
        loaded.companies = *given;
    else
        loaded.companies = co_await CompaniesService::getAllCompanies();
    loaded.tickers = co_await CompaniesService::getUserWatchlistTickers();
    co_return loaded;
}

void CompaniesListCubit::initialize(bool isCorrelationMode, bool isSearchSettingsMode)
{
    initialize(std::nullopt, isCorrelationMode, isSearchSettingsMode);
}

void CompaniesListCubit::initialize(
    std::optional<QList<CompanyRef>> initialCompanies, bool isCorrelationMode, bool isSearchSettingsMode)
{
    // Tracked on each initialize, including when refreshCompanies falls back to it with both modes
    // false.
    CompaniesService::trackScreenOpen(isCorrelationMode, isSearchSettingsMode);
    CompaniesListState loading;
    loading.kind = CompaniesListState::Kind::Loading;
    m_state.publish(loading);
    launch(
        m_load,
        load(std::move(initialCompanies)),
        [this, isCorrelationMode, isSearchSettingsMode](const Loaded &loaded) {
            CompaniesListState next;
            next.kind = CompaniesListState::Kind::Loaded;
            next.allCompanies = loaded.companies;
            // A new load starts unfiltered.
            next.filteredCompanies = loaded.companies;
            next.popularCompanies = CompaniesService::getPopularCompanies(loaded.companies);
            next.recentlyAddedCompanies = CompaniesService::getRecentlyAddedCompanies(loaded.companies);
            next.userWatchlistTickers = loaded.tickers;
            next.isCorrelationMode = isCorrelationMode;
            next.isSearchSettingsMode = isSearchSettingsMode;
            next.lastRefreshTime = Clock::now();
            m_state.publish(next);
        },
        [this](std::exception_ptr error) {
            captureFailure(error);
            CompaniesListState failed;
            failed.kind = CompaniesListState::Kind::Error;
            failed.message = QStringLiteral("Failed to load companies. Please try again.");
            failed.code = QStringLiteral("COMPANIES_LOAD_ERROR");
            m_state.publish(failed);
        });
}

void CompaniesListCubit::filterCompanies(const QString &query)
{
    // Ignored before the list is loaded and after the holder closes.
    if (!state().isLoaded() || isClosed())
        return;
    m_pendingQuery = query;
    // Keeps the state the query was typed against; applySearch compares it with the current state.
    m_searchTakenFrom = state();
    m_debounce.start();
}

// A search during which the state changed (an add or a save began or ended, a refresh arrived) is dropped.
void CompaniesListCubit::applySearch()
{
    // A dropped query is not retried. For example, typing "ab" and then ticking a ticker within
    // 300 ms leaves the list unfiltered.
    if (isClosed() || !(state() == m_searchTakenFrom))
        return;
    CompaniesService::trackCompanySearch(m_pendingQuery);
    CompaniesListState next = m_searchTakenFrom.copyWith();
    // Filters allCompanies, not the previous result, so widening a query works as well as
    // narrowing it.
    next.filteredCompanies = CompaniesService::filterCompanies(m_searchTakenFrom.allCompanies, m_pendingQuery);
    next.searchQuery = m_pendingQuery;
    m_state.publish(next);
}

void CompaniesListCubit::tryToAddCompany(const QString &ticker)
{
    // " abc " is asked for as "ABC". A blank ticker does nothing.
    const QString requested = ticker.trimmed().toUpper();
    if (!state().isLoaded() || requested.isEmpty())
        return;
    CompaniesListState adding = state();
    adding.kind = CompaniesListState::Kind::AddingCompany;
    // The saving and refreshing flags are cleared here; their own completions clear them again
    // when they end.
    adding.isAddingCompany = true;
    adding.isSavingWatchlist = false;
    adding.isRefreshing = false;
    adding.addingTicker = requested;
    m_state.publish(adding);
    launch(
        m_add,
        CompaniesService::tryToAddCompany(requested),
        [this, requested](bool added) {
            CompaniesListState next = state().copyWith();
            next.isAddingCompany = false;
            if (!added) {
                m_state.publish(next);
                Q_EMIT addFailed(requested);
                return;
            }
            // The search is cleared, and a new company appears only once refreshCompanies brings
            // the list back.
            next.searchQuery.clear();
            next.filteredCompanies = next.allCompanies;
            m_state.publish(next);
            refreshCompanies();
            refreshWatchlist();
            Q_EMIT companyAdded();
        },
        [this, requested](std::exception_ptr error) {
            // A thrown failure ends like a refusal: the flag is cleared and addFailed is emitted.
            captureFailure(error);
            CompaniesListState next = state().copyWith();
            next.isAddingCompany = false;
            m_state.publish(next);
            Q_EMIT addFailed(requested);
        });
}

void CompaniesListCubit::refreshCompanies()
{
    // Before any list is loaded, this loads from scratch with both modes off.
    if (!state().isLoaded()) {
        initialize(false, false);
        return;
    }
    CompaniesListState refreshing = state();
    refreshing.isRefreshing = true;
    m_state.publish(refreshing);
    launch(
        m_refreshCompanies,
        CompaniesService::getAllCompanies(),
        [this](const QList<CompanyRef> &companies) {
            CompaniesListState next = state().copyWith();
            next.allCompanies = companies;
            // The current query is applied again to the fresh list.
            next.filteredCompanies
                = next.hasSearchQuery() ? CompaniesService::filterCompanies(companies, next.searchQuery) : companies;
            next.popularCompanies = CompaniesService::getPopularCompanies(companies);
            next.recentlyAddedCompanies = CompaniesService::getRecentlyAddedCompanies(companies);
            next.isRefreshing = false;
            next.lastRefreshTime = Clock::now();
            m_state.publish(next);
        },
        [this](std::exception_ptr error) {
            // The old list stays; only the flag is cleared.
            captureFailure(error);
            CompaniesListState next = state().copyWith();
            next.isRefreshing = false;
            m_state.publish(next);
        });
}

void CompaniesListCubit::refreshWatchlist()
{
    // Replaces the ticks with the server's list; does nothing before a list is loaded.
    if (!state().isLoaded())
        return;
    launch(m_refreshWatchlist, CompaniesService::getUserWatchlistTickers(), [this](const QStringList &tickers) {
        CompaniesListState next = state().copyWith();
        next.userWatchlistTickers = tickers;
        m_state.publish(next);
    });
}

void CompaniesListCubit::setTickerSelected(const QString &ticker, bool selected)
{
    if (!state().isLoaded())
        return;
    // The kind stays: a tick during a save or an add changes only the selection.
    CompaniesListState next = state();
    // Selecting a ticker that is already present adds it a second time; removeOne drops one
    // occurrence.
    if (selected)
        next.userWatchlistTickers.append(ticker);
    else
        next.userWatchlistTickers.removeOne(ticker);
    m_state.publish(next);
    saveWatchlist(next.userWatchlistTickers);
}

void CompaniesListCubit::saveWatchlist(const QStringList &tickers)
{
    if (!state().isLoaded())
        return;
    // Only the fact that a save is wanted is kept, not these tickers: the queued save sends the
    // selection as it is when the running one ends.
    if (state().isSavingWatchlist) {
        m_saveQueued = true;
        return;
    }
    CompaniesListState saving = state();
    saving.kind = CompaniesListState::Kind::SavingWatchlist;
    saving.isSavingWatchlist = true;
    saving.isAddingCompany = false;
    saving.isRefreshing = false;
    saving.savingTickers = tickers;
    m_state.publish(saving);
    launch(
        m_save,
        CompaniesService::saveWatchlist(tickers),
        [this] { finishSave(true); },
        [this](std::exception_ptr error) {
            captureFailure(error);
            finishSave(false);
        });
}

// The selection shown stays as it is now (ticks made during the save included); a queued save sends it.
void CompaniesListCubit::finishSave(bool saved)
{
    CompaniesListState next = state().copyWith();
    next.isSavingWatchlist = false;
    m_state.publish(next);
    if (!saved)
        Q_EMIT saveFailed();
    // At most one follow-up save runs, carrying all ticks made meanwhile. Three ticks during a
    // save lead to one more save.
    if (m_saveQueued) {
        m_saveQueued = false;
        saveWatchlist(state().userWatchlistTickers);
    }
}
