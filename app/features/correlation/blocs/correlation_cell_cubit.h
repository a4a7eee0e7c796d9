#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/correlation/blocs/correlation_cell_state.h"
#include "app/models/analysis/correlation.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <vector>

// One match cell's chart: after a short wait, the candles of the match's instrument cut to a window of
// at most 170 around the matched stretch, with their indicators. It works on a copy of the window; the
// candles given stay as the search's state holds them.
class CorrelationCellCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its match and candles")
    Q_PROPERTY(CorrelationCellState state READ state NOTIFY stateChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    // Starts calculateCandles at once.
    CorrelationCellCubit(CandleEntities candles, Correlation correlation, QObject *parent = nullptr);
    CorrelationCellCubit(CandleEntities candles, Correlation correlation, Sleeper sleep, QObject *parent = nullptr);
    ~CorrelationCellCubit() override;

    const CorrelationCellState &state() const { return m_state.get(); }

    void calculateCandles();

    // The candles after the match's start less 60 days and before its target plus 30, cut to 170 from 40
    // before the first candle at or after the start (the middle one when none is) where there is room.
    static std::vector<Trevasca::KLineEntity> displayWindow(
        const CandleEntities &candles, const Correlation &correlation);

private:
    StateCell<CorrelationCellState> m_state { *this };
    CandleEntities m_candles;
    Correlation m_correlation;
    Sleeper m_sleep;
    Request m_calculation;
};
