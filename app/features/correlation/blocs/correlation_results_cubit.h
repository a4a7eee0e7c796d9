#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/correlation/blocs/correlation_results_state.h"
#include "app/features/correlation/services/correlation_results_service.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One similar-chart search for one ticker, made per visit of the results screen: prepares the search
// (instruments, main chart, company), asks the correlation service instrument by instrument with a
// partial result after each, lets the user pick the strategy before a search, and returns to the state
// from before Start three seconds after a failed search.
class CorrelationResultsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CorrelationResultsState state READ state NOTIFY stateChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit CorrelationResultsCubit(QObject *parent = nullptr);
    // sleep: the wait after a failed search; service: the data work (tests may give their own).
    CorrelationResultsCubit(
        Sleeper sleep, std::unique_ptr<CorrelationResultsService> service, QObject *parent = nullptr);
    ~CorrelationResultsCubit() override;

    const CorrelationResultsState &state() const { return m_state.get(); }

    Q_INVOKABLE void initialize(const QString &ticker);
    // Runs the search over the state's instruments; nothing unless a search is loaded and none runs.
    Q_INVOKABLE void startCorrelationAnalysis();
    // Sets the strategy of the next search and clears the results of an earlier one.
    Q_INVOKABLE void updateCorrelationStrategy(const QString &strategy);

private:
    // A search under way: the state it started from, the matches and the instruments handled so far.
    struct Search {
        CorrelationResultsState before;
        QList<Correlation> matches;
        QStringList finished;
    };

    void _searchFrom(int index);
    void _processCorrelations(int index);
    void _finishSearch();
    void _failSearch(std::exception_ptr error);
    void _clearCorrelations();

    StateCell<CorrelationResultsState> m_state { *this };
    Sleeper m_sleep;
    std::unique_ptr<CorrelationResultsService> m_service;
    std::optional<Search> m_search;
    Request m_prepare;
    Request m_step;
};
