#pragma once

#include "app/features/correlation/services/correlation_values.h"
#include "app/trevasca/widget/k_line_series.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A match cell's chart: before the first step, preparing (the candles given), prepared (the window to
// show, possibly empty) or failed (its message and the candles given, unprepared).
struct CorrelationCellState {
    Q_GADGET
    QML_VALUE_TYPE(correlationCellState)
    Q_PROPERTY(bool isCalculated READ isCalculated)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    // Before the candles are prepared: the cell waits.
    Q_PROPERTY(bool isWaiting READ isWaiting)
    // The candles the chart shows (prepared, or after a failure the ones given).
    Q_PROPERTY(Trevasca::KLineSeries chartCandles READ chartCandles)
    Q_PROPERTY(bool hasCandles READ hasCandles)

public:
    enum class Kind { Initial, Calculating, Calculated, Error };

    Kind kind = Kind::Initial;
    CandleEntities candles;
    QString message; // Error

    static CorrelationCellState of(Kind kind, CandleEntities candles, QString message = {})
    {
        return { kind, std::move(candles), std::move(message) };
    }

    bool isCalculated() const { return kind == Kind::Calculated; }
    bool isError() const { return kind == Kind::Error; }
    bool isWaiting() const { return kind == Kind::Initial || kind == Kind::Calculating; }
    Trevasca::KLineSeries chartCandles() const { return Trevasca::KLineSeries(candles.shared()); }
    bool hasCandles() const { return !candles.empty(); }

    friend bool operator==(const CorrelationCellState &, const CorrelationCellState &) = default;
};
