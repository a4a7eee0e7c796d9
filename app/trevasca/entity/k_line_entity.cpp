/*
 * Builds candle records from raw values and renders them as JSON and as a debug string. Two local
 * helpers turn unset optional values into JSON null or the text null. Both outputs therefore keep
 * every key and field whether or not amount, change or ratio is set.
 */
#include "app/trevasca/entity/k_line_entity.h"

#include "app/utils/number_format.h"

namespace Trevasca
{

namespace
{
Json orNull(std::optional<double> value)
{
    return value ? Json(*value) : Json(nullptr);
}

std::string text(std::optional<double> value)
{
    return value ? NumberFormat::shortest(*value) : std::string("null");
}
} // namespace

KLineEntity KLineEntity::fromCustom(int64_t time,
    double open,
    double high,
    double low,
    double close,
    double vol,
    std::optional<double> amount,
    std::optional<double> change,
    std::optional<double> ratio)
{
    KLineEntity entity;
    entity.time = time;
    entity.open = open;
    entity.high = high;
    entity.low = low;
    entity.close = close;
    entity.vol = vol;
    entity.amount = amount;
    entity.change = change;
    entity.ratio = ratio;
    return entity;
}

Json KLineEntity::toJson() const
{
    return Json {
        { "time", time },
        { "open", open },
        { "close", close },
        { "high", high },
        { "low", low },
        { "vol", vol },
        { "amount", orNull(amount) },
        { "ratio", orNull(ratio) },
        { "change", orNull(change) },
    };
}

std::string KLineEntity::toString() const
{
    // Prices and volume go through the same shortest formatting as the optional fields, while time
    // is written as a plain integer.
    return "MarketModel{open: " + text(open) + ", high: " + text(high) + ", low: " + text(low)
        + ", close: " + text(close) + ", vol: " + text(vol) + ", time: " + std::to_string(time)
        + ", amount: " + text(amount) + ", ratio: " + text(ratio) + ", change: " + text(change) + "}";
}

} // namespace Trevasca
