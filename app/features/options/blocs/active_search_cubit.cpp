/*
 * Tracks an options search that the view reports step by step. The first initialize of a search
 * starts the clock and sends the started event, and each later update publishes the ticker being
 * processed. An out-of-range index or a stopped search publishes the completed state with its
 * duration. The start time is the only state kept between calls, and completeSearch clears it so
 * the next initialize begins a new search.
 */
#include "app/features/options/blocs/active_search_cubit.h"

#include "app/core/clock.h"

QString ActiveSearchState::progressText() const
{
    // Shows the index 1-based: index 2 of 10 companies reads "Processing XYZ (3/10)".
    return QStringLiteral("%1 %2 (%3/%4)").arg(phaseText, currentTicker).arg(currentIndex + 1).arg(companies.size());
}

QString ActiveSearchState::foundTradesText() const
{
    return QStringLiteral("Found trades: %1").arg(tradesCount);
}

QString ActiveSearchState::completeText() const
{
    return QStringLiteral("Found %1 trades").arg(tradesCount);
}

ActiveSearchCubit::ActiveSearchCubit(QObject *parent)
    : StateHolder(parent)
{
}

void ActiveSearchCubit::initialize(
    const QStringList &companies, int currentTickerIndex, bool isSearching, int tradesCount)
{
    if (!isSearching || companies.isEmpty()) {
        completeSearch(tradesCount, int(companies.size()));
        return;
    }
    // Only the first call of a search sets the start time and sends the started event; repeated
    // initialize calls keep the existing start.
    if (!m_searchStartTime) {
        m_searchStartTime = Clock::now();
        m_service.trackSearchStarted(int(companies.size()));
    }
    updateSearchProgress(companies, currentTickerIndex, tradesCount);
}

void ActiveSearchCubit::updateSearchProgress(const QStringList &companies, int index, int tradesCount)
{
    // A negative index is as far out of the list as one past its end.
    if (index < 0 || index >= companies.size()) {
        completeSearch(tradesCount, int(companies.size()));
        return;
    }
    ActiveSearchState next;
    next.kind = ActiveSearchState::Kind::InProgress;
    next.companies = companies;
    next.currentIndex = index;
    next.currentTicker = companies[index];
    next.phaseText = QStringLiteral("Processing");
    // Falls back to now when an update arrives before initialize has started the clock.
    next.startTime = m_searchStartTime.value_or(Clock::now());
    next.tradesCount = tradesCount;
    m_state.publish(next);
}

void ActiveSearchCubit::completeSearch(int tradesCount, int companiesCount)
{
    // Zero when no start was recorded, as for a search that was already over at initialize.
    const std::chrono::microseconds duration {
        m_searchStartTime ? Clock::now().microsecondsSinceEpoch() - m_searchStartTime->microsecondsSinceEpoch() : 0
    };
    ActiveSearchState next;
    next.kind = ActiveSearchState::Kind::Complete;
    next.companiesSearched = companiesCount;
    next.duration = duration;
    next.tradesCount = tradesCount;
    m_state.publish(next);
    // Recorded also once the holder is closed.
    m_service.trackSearchCompleted(companiesCount, duration, tradesCount);
    m_searchStartTime.reset();
}
