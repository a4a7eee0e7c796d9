#pragma once

#include "app/trevasca/widget/k_line_series.h"
#include "app/widgets/charts/candles/candle_list.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Turns the app's price bars into the candlestick chart's records.
class CandleChartAdapter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CandleChartAdapter(QObject *parent = nullptr);

    // One record per bar, in the same order: time in epoch milliseconds, the prices, the volume as the
    // nearest real number; amount, change, ratio and the indicators unset.
    static std::vector<Trevasca::KLineEntity> convertToKLineData(std::span<const Candle> candles);
    // The records of a list (oldest first; a CandleList or the server's candle maps) with every
    // indicator computed, so the averages and the RSI pane have values.
    Q_INVOKABLE Trevasca::KLineSeries chartSeries(const QVariant &candles) const;
};
