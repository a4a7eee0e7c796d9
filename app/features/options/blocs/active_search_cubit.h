#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/date_time.h"
#include "app/features/options/services/active_search_service.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

// The active-search view: nothing yet, a search in progress (the company searched and the trades found
// so far) or a completed search (the trades found, the companies searched and how long it took).
struct ActiveSearchState {
    Q_GADGET
    QML_VALUE_TYPE(activeSearchState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isInProgress READ isInProgress)
    Q_PROPERTY(bool isComplete READ isComplete)
    Q_PROPERTY(QString currentTicker MEMBER currentTicker)
    Q_PROPERTY(int currentIndex MEMBER currentIndex)
    Q_PROPERTY(int tradesCount MEMBER tradesCount)
    Q_PROPERTY(int companiesSearched MEMBER companiesSearched)
    Q_PROPERTY(QString progressText READ progressText)
    Q_PROPERTY(QString foundTradesText READ foundTradesText)
    Q_PROPERTY(QString completeText READ completeText)

public:
    enum class Kind { Initial, InProgress, Complete };

    Kind kind = Kind::Initial;
    QStringList companies; // tickers, in search order (in progress)
    int currentIndex = 0;
    QString currentTicker;
    QString phaseText;
    DateTime startTime;
    int tradesCount = 0;
    int companiesSearched = 0; // complete
    std::chrono::microseconds duration { 0 }; // complete

    bool isInitial() const { return kind == Kind::Initial; }
    bool isInProgress() const { return kind == Kind::InProgress; }
    bool isComplete() const { return kind == Kind::Complete; }
    // "Processing AAPL (1/12)"
    QString progressText() const;
    // "Found trades: 3"
    QString foundTradesText() const;
    // "Found 7 trades"
    QString completeText() const;

    friend bool operator==(const ActiveSearchState &, const ActiveSearchState &) = default;
};

// Holder of the active-search view: turns each set of the view's inputs into a progress or a completion
// state, keeps the search's start time (from Clock::now()) and records the start once per search and
// each completion.
class ActiveSearchCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActiveSearchState state READ state NOTIFY stateChanged)

public:
    explicit ActiveSearchCubit(QObject *parent = nullptr);

    const ActiveSearchState &state() const { return m_state.get(); }

    // One set of inputs: the searched companies' tickers in order, the index of the one searched now,
    // whether the search runs and how many trades it found so far. A search that no longer runs, or an
    // index past the companies, completes it.
    Q_INVOKABLE void initialize(
        const QStringList &companies, int currentTickerIndex, bool isSearching, int tradesCount);

private:
    void updateSearchProgress(const QStringList &companies, int index, int tradesCount);
    void completeSearch(int tradesCount, int companiesCount);

    StateCell<ActiveSearchState> m_state { *this };
    ActiveSearchService m_service;
    std::optional<DateTime> m_searchStartTime;
};
