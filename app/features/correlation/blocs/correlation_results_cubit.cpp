/*
 * Drives the similar-chart search screen by publishing immutable states. initialize checks the
 * ticker, publishes Loading, then chains two requests on m_prepare (main chart, then company) and
 * publishes Loaded with the instruments to compare. startCorrelationAnalysis snapshots the loaded
 * state into m_search, then _searchFrom and _processCorrelations alternate on m_step: one
 * instrument's request, then reprocessing of every match so far into a PartialUpdate, then the
 * next index. A run ends in _finishSearch, which clears the progress fields and tracks the search,
 * or in _failSearch, which publishes Error and republishes the snapshot after the sleeper's wait.
 * m_search is set at Start and reset by both endings.
 */
#include "app/features/correlation/blocs/correlation_results_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QCoro/QCoroTimer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;
using ResultsKind = CorrelationResultsState::Kind;

namespace
{
// How long the Error of a failed search stays on screen before the state from before Start is
// published again.
constexpr auto returnAfterFailure = 3s;

} // namespace

// Delegates to the injectable constructor with a real QCoro sleep and a fresh service.
CorrelationResultsCubit::CorrelationResultsCubit(QObject *parent)
    : CorrelationResultsCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); },
        std::make_unique<CorrelationResultsService>(),
        parent)
{
}

CorrelationResultsCubit::CorrelationResultsCubit(
    Sleeper sleep, std::unique_ptr<CorrelationResultsService> service, QObject *parent)
    : StateHolder(parent)
    , m_sleep(std::move(sleep))
    , m_service(std::move(service))
{
}

CorrelationResultsCubit::~CorrelationResultsCubit()
{
    close();
}

void CorrelationResultsCubit::initialize(const QString &ticker)
{
    // An empty ticker publishes Error with the code EMPTY_TICKER and no exception, and starts no
    // request.
    if (ticker.isEmpty()) {
        m_state.publish(CorrelationResultsState::failure(
            QStringLiteral("Ticker cannot be empty"), QStringLiteral("EMPTY_TICKER"), nullptr));
        return;
    }
    m_state.publish(
        CorrelationResultsState::loading(QStringLiteral("Loading data for ") + ticker + QStringLiteral("...")));

    // Shared by every failure of preparation: logs, reports the exception to the environment and
    // publishes Error without a code.
    const auto failed = [this](std::exception_ptr error) {
        appLog().e(
            QStringLiteral("Failed to initialize correlation analysis: ") + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
        m_state.publish(CorrelationResultsState::failure(
            QStringLiteral("Failed to initialize: ") + QString::fromStdString(errorText(error)), std::nullopt, error));
    };
    try {
        CorrelationResultsService::trackScreenOpen();
        // The defaults, with the ticker put first when it is not among them; "AAPL" gives AAPL,
        // TLT, SPY and so on, while "SPY" leaves the list as it is. _searchFrom later skips the
        // ticker itself.
        QStringList tickers = CorrelationResultsService::getDefaultCorrelationTickers();
        if (!tickers.contains(ticker))
            tickers.prepend(ticker);
        // The company is asked for only after the main chart has arrived; a failure of either
        // request goes to failed.
        launch(
            m_prepare,
            m_service->getMainGraphData(ticker),
            [this, ticker, tickers, failed](CandleEntities mainGraphData) {
                launch(
                    m_prepare,
                    m_service->updateCompanyData(ticker),
                    [this, ticker, tickers, mainGraphData, failed](CompanyRef company) {
                        // A throw here, after both requests succeeded, still ends in an Error
                        // state rather than leaving the screen on Loading.
                        try {
                            // Read before company is moved into the state, since the pointer is
                            // empty afterwards.
                            const QString companyName = company->name;
                            m_state.publish(
                                CorrelationResultsState::loaded(ticker, std::move(company), mainGraphData, tickers));
                            QVariantMap properties { { QStringLiteral("ticker"), ticker },
                                { QStringLiteral("companyName"), companyName } };
                            Environment::instance().mixpanelTrack(
                                QStringLiteral("Correlation Analysis Initialized V2"), properties);
                        } catch (...) {
                            failed(std::current_exception());
                        }
                    },
                    failed);
            },
            failed);
    } catch (...) {
        // Catches throws raised before any request result, such as from tracking, building the
        // list or starting the first request.
        failed(std::current_exception());
    }
}

void CorrelationResultsCubit::startCorrelationAnalysis()
{
    const CorrelationResultsState &current = state();
    // The screen hides Start while a search runs; a second start would interleave two searches.
    if (!current.isLoaded() || current.isLoading)
        return;
    // The snapshot that fixes the ticker, strategy and instruments for the whole run, and that
    // _failSearch restores.
    m_search = Search { current, {}, {} };
    // Clears earlier results but keeps colors, so that _processCorrelations can reuse them when
    // the match count is the same.
    m_state.publish(current.copyWith({ .correlations = QList<Correlation>(),
        .correlationCandles = QMap<QString, CandleEntities>(),
        .futureCandles = CandleEntities(),
        .bullishFutureCandles = CandleEntities(),
        .bearishFutureCandles = CandleEntities(),
        .histogramData = QList<HistogramBin>(),
        .moves = QList<double>(),
        .startTapped = true,
        .finishedCorrelationTickers = QStringList(),
        .isLoading = true }));
    _searchFrom(0);
}

void CorrelationResultsCubit::_searchFrom(int index)
{
    try {
        const CorrelationResultsState &before = m_search->before;
        const QStringList &tickers = before.correlationTickers;
        // Counts the analysed ticker as finished without asking for it; with [AAPL, TLT, …] and
        // ticker AAPL, index 0 moves to 1 and finished holds AAPL.
        while (index < tickers.size() && tickers[index] == before.ticker)
            m_search->finished.append(tickers[index++]);
        // Reached after the last instrument, and at once when the list holds only the ticker.
        if (index >= tickers.size()) {
            _finishSearch();
            return;
        }
        const QString instrument = tickers[index];
        m_state.publish(
            state().copyWith({ .isLoading = true, .currentLoadingTicker = instrument, .currentLoadingIndex = index }));
        // The service's getCorrelationData catches its own request errors and returns an empty
        // list, so such an instrument counts as finished with no matches.
        launch(
            m_step,
            m_service->getCorrelationData(instrument, before.correlationStrategy, before.ticker),
            [this, index, instrument](std::vector<Correlation> found) {
                if (!found.empty()) {
                    appLog().d(QStringLiteral("Got %1 correlations for %2").arg(found.size()).arg(instrument));
                    for (const Correlation &match : found) {
                        appLog().d(QStringLiteral("Correlation: %1 vs %2, dates: %3 to %4, prediction: %5%")
                                       .arg(match.ticker,
                                           match.secondTicker,
                                           match.startDate.toIso8601(),
                                           match.endDate.toIso8601(),
                                           NumberFormat::qShortest(match.predictionGrowthPercent)));
                        // Matches build up across instruments; each step processes all of them,
                        // not just this instrument's.
                        m_search->matches.append(match);
                    }
                }
                m_search->finished.append(instrument);
                _processCorrelations(index);
            },
            [this](std::exception_ptr error) { _failSearch(error); });
    } catch (...) {
        _failSearch(std::current_exception());
    }
}

void CorrelationResultsCubit::_processCorrelations(int index)
{
    QList<Correlation> &matches = m_search->matches;
    // Largest absolute beta first, stable so that equal betas keep their arrival order; betas 0.4,
    // -0.9, 0.6 become -0.9, 0.6, 0.4.
    std::stable_sort(matches.begin(), matches.end(), [](const Correlation &a, const Correlation &b) {
        return std::abs(a.beta) > std::abs(b.beta);
    });
    QCoro::Task<ProcessedCorrelations> processing;
    // A throw while creating the task fails the search instead of escaping the result callback.
    try {
        processing = m_service->processCorrelationsData(matches);
    } catch (...) {
        _failSearch(std::current_exception());
        return;
    }
    launch(
        m_step,
        std::move(processing),
        [this, index](ProcessedCorrelations processed) {
            try {
                const QList<Correlation> &matches = m_search->matches;
                const int count = int(matches.size());
                QList<HistogramBin> histogram;
                // A histogram failure is only logged; the search goes on with an empty histogram.
                if (!processed.moves.isEmpty()) {
                    appLog().d(QStringLiteral("Calculating histogram data for %1 moves").arg(processed.moves.size()));
                    try {
                        histogram = CorrelationResultsService::calculateHistogramData(processed.moves, count);
                    } catch (...) {
                        appLog().e(QStringLiteral("Error calculating histogram data: ")
                            + QString::fromStdString(errorText(std::current_exception())));
                    }
                }
                const CorrelationStats stats = CorrelationResultsService::calculateCorrelationStats(
                    processed.bullishFutureCandles, processed.bearishFutureCandles, count);
                const CorrelationResultsState &given = state();
                // Counts every instrument, including the analysed ticker.
                const int instruments = int(given.correlationTickers.size());
                // With AAPL first and TLT just done, finished holds both: "Processed 2 of 11
                // tickers".
                const QString message
                    = QStringLiteral("Processed %1 of %2 tickers").arg(m_search->finished.size()).arg(instruments);
                // Colors are regenerated only when the match count changes (3 matches, then 5,
                // gives five new colors). isLoading turns false at the last index: index 10 of 11
                // gives 11 < 11.
                m_state.publish(given
                                    .copyWith({ .correlations = matches,
                                        .correlationCandles = std::move(processed.correlationCandles),
                                        .futureCandles = std::move(processed.futureCandles),
                                        .bullishFutureCandles = std::move(processed.bullishFutureCandles),
                                        .bearishFutureCandles = std::move(processed.bearishFutureCandles),
                                        .histogramData = std::move(histogram),
                                        .moves = std::move(processed.moves),
                                        .colors = given.colors.size() == count
                                            ? given.colors
                                            : CorrelationResultsService::generateCorrelationColors(count),
                                        .startTapped = true,
                                        .finishedCorrelationTickers = m_search->finished,
                                        .bullishCorrelations = stats.bullishCorrelations,
                                        .bearishCorrelations = stats.bearishCorrelations,
                                        .allCorrelationsCount = stats.allCorrelations,
                                        .bullishMove = stats.bullishMove,
                                        .bearishMove = stats.bearishMove,
                                        .isLoading = index + 1 < instruments })
                                    .as(ResultsKind::PartialUpdate, message));
            } catch (...) {
                _failSearch(std::current_exception());
                return;
            }
            // Continues only after the publish succeeded; the failure path returns before this, so
            // no further request starts.
            _searchFrom(index + 1);
        },
        [this](std::exception_ptr error) { _failSearch(error); });
}

void CorrelationResultsCubit::_finishSearch()
{
    // The empty inner optionals set the current instrument and its index to none.
    m_state.publish(state().copyWith({ .isLoading = false,
        .currentLoadingTicker = std::optional<QString>(),
        .currentLoadingIndex = std::optional<int>() }));
    const CorrelationResultsState &before = m_search->before;
    CorrelationResultsService::trackCorrelationAnalysis(int(m_search->matches.size()),
        before.correlationStrategy,
        before.ticker,
        int(before.correlationTickers.size()));
    // With isLoading now false and the search cleared, Start can run again.
    m_search.reset();
}

void CorrelationResultsCubit::_failSearch(std::exception_ptr error)
{
    appLog().e(QStringLiteral("Failed to complete correlation analysis: ") + QString::fromStdString(errorText(error)));
    Environment::instance().captureException(error);
    // Error is not a loaded kind, so Start and strategy changes do nothing until the snapshot
    // returns.
    m_state.publish(CorrelationResultsState::failure(
        QStringLiteral("Analysis failed: ") + QString::fromStdString(errorText(error)), std::nullopt, error));
    // Moved out before the reset; the callback keeps its own copy.
    CorrelationResultsState before = std::move(m_search->before);
    m_search.reset();
    // After the wait, the pre-Start state comes back, with whatever results it held.
    launch(m_step, m_sleep(returnAfterFailure), [this, before] { m_state.publish(before); });
}

void CorrelationResultsCubit::updateCorrelationStrategy(const QString &strategy)
{
    // A copy, because the publish below replaces the state that state() refers to.
    const CorrelationResultsState current = state();
    if (!current.isLoaded())
        return;
    // Keeps every field and sets the kind to StrategyChanged with an empty message.
    CorrelationResultsState changed = current.as(ResultsKind::StrategyChanged);
    changed.correlationStrategy = strategy;
    changed.isLoading = false;
    changed.currentLoadingTicker.reset();
    changed.currentLoadingIndex.reset();
    m_state.publish(std::move(changed));
    // _clearCorrelations publishes through copyWith, so with earlier results the final kind is a
    // plain Loaded, not StrategyChanged.
    if (!current.correlations.isEmpty())
        _clearCorrelations();
}

void CorrelationResultsCubit::_clearCorrelations()
{
    if (!state().isLoaded())
        return;
    // Resets results, colors, stats and startTapped; the ticker, instruments and chosen strategy
    // stay.
    m_state.publish(state().copyWith({ .correlations = QList<Correlation>(),
        .correlationCandles = QMap<QString, CandleEntities>(),
        .futureCandles = CandleEntities(),
        .bullishFutureCandles = CandleEntities(),
        .bearishFutureCandles = CandleEntities(),
        .histogramData = QList<HistogramBin>(),
        .moves = QList<double>(),
        .colors = QList<QColor>(),
        .startTapped = false,
        .finishedCorrelationTickers = QStringList(),
        .bullishCorrelations = 0,
        .bearishCorrelations = 0,
        .allCorrelationsCount = 0,
        .bullishMove = 0.0,
        .bearishMove = 0.0 }));
}
