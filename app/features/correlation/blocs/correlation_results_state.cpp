/*
 * Builds the next state of a loaded search: every field of this state is copied into a fresh
 * Loaded state, then each change that is given replaces its field. Fields that are not in
 * CorrelationResultsChanges, such as the strategy and the instruments, always carry over
 * unchanged.
 */
#include "app/features/correlation/blocs/correlation_results_state.h"

#include "app/core/copy_with.h"

using CopyWith::take;

CorrelationResultsState CorrelationResultsState::copyWith(CorrelationResultsChanges changes) const
{
    // Starting from loaded() makes the kind Loaded and leaves message, code and error empty,
    // whatever this state's kind; a PartialUpdate with "Processed 2 of 11 tickers" yields a Loaded
    // state with no message.
    CorrelationResultsState next = CorrelationResultsState::loaded(ticker, company, mainGraphData, correlationTickers);
    // The strategy is not among the changes, so it is copied here and never replaced.
    next.correlationStrategy = correlationStrategy;
    next.correlations = correlations;
    next.correlationCandles = correlationCandles;
    next.futureCandles = futureCandles;
    next.bullishFutureCandles = bullishFutureCandles;
    next.bearishFutureCandles = bearishFutureCandles;
    next.histogramData = histogramData;
    next.moves = moves;
    next.colors = colors;
    next.startTapped = startTapped;
    next.finishedCorrelationTickers = finishedCorrelationTickers;
    next.bullishCorrelations = bullishCorrelations;
    next.bearishCorrelations = bearishCorrelations;
    next.allCorrelationsCount = allCorrelationsCount;
    next.bullishMove = bullishMove;
    next.bearishMove = bearishMove;
    next.isLoading = isLoading;
    next.currentLoadingTicker = currentLoadingTicker;
    next.currentLoadingIndex = currentLoadingIndex;

    // The changes are applied after the full copy, so a given change wins over the copied value.
    take(next.correlations, changes.correlations);
    take(next.correlationCandles, changes.correlationCandles);
    take(next.futureCandles, changes.futureCandles);
    take(next.bullishFutureCandles, changes.bullishFutureCandles);
    take(next.bearishFutureCandles, changes.bearishFutureCandles);
    take(next.histogramData, changes.histogramData);
    take(next.moves, changes.moves);
    take(next.colors, changes.colors);
    take(next.startTapped, changes.startTapped);
    take(next.finishedCorrelationTickers, changes.finishedCorrelationTickers);
    take(next.bullishCorrelations, changes.bullishCorrelations);
    take(next.bearishCorrelations, changes.bearishCorrelations);
    take(next.allCorrelationsCount, changes.allCorrelationsCount);
    take(next.bullishMove, changes.bullishMove);
    take(next.bearishMove, changes.bearishMove);
    take(next.isLoading, changes.isLoading);
    // Nested optionals: an outer value that holds an empty inner value sets the field to none,
    // while an absent outer value keeps it.
    take(next.currentLoadingTicker, changes.currentLoadingTicker);
    take(next.currentLoadingIndex, changes.currentLoadingIndex);
    return next;
}
