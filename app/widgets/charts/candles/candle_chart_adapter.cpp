/*
 * Converts candles one for one into chart records. chartSeries also computes the indicators over
 * the records before wrapping them in a series.
 */
#include "app/widgets/charts/candles/candle_chart_adapter.h"

#include "app/trevasca/utils/data_util.h"

CandleChartAdapter::CandleChartAdapter(QObject *parent)
    : QObject(parent)
{
}

std::vector<Trevasca::KLineEntity> CandleChartAdapter::convertToKLineData(std::span<const Candle> candles)
{
    std::vector<Trevasca::KLineEntity> records;
    records.reserve(candles.size());
    for (const Candle &candle : candles) {
        // The date becomes epoch milliseconds, and the volume is converted from its big-integer
        // form to a double.
        records.push_back(Trevasca::KLineEntity::fromCustom(candle.date.millisecondsSinceEpoch(),
            candle.open,
            candle.high,
            candle.low,
            candle.close,
            *BaseModel::parseBigIntToDouble(candle.volume)));
    }
    return records;
}

Trevasca::KLineSeries CandleChartAdapter::chartSeries(const QVariant &candles) const
{
    std::vector<Trevasca::KLineEntity> records = convertToKLineData(CandleList::fromVariant(candles).candles());
    // Indicators are computed over the whole vector before it is moved into the series.
    Trevasca::DataUtil::calculate(records);
    return Trevasca::KLineSeries(std::move(records));
}
