#include "app/models/analysis/correlation.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"

namespace
{
using RecordFields::Read;

// Dates are ISO-8601 text (the time of reading when missing); the figures and flags read as 0 or false
// when missing. Two correlationFields are written under their second spelling; the id and the time stamps are
// read by hand.
constexpr RecordFields::Field<Correlation> correlationFields[] = {
    { .key = "id", .member = &Correlation::id, .writeOnly = true },
    RecordFields::renamed("symbol", "ticker", &Correlation::ticker, Read::Optional),
    { "second_ticker", &Correlation::secondTicker, Read::Optional },
    { "target_date", &Correlation::targetDate },
    { "start_date", &Correlation::startDate },
    { "end_date", &Correlation::endDate },
    RecordFields::renamed("correlation_strategy", "strategy", &Correlation::strategy, Read::Optional),
    { "index", &Correlation::index },
    { "length", &Correlation::length },
    { "trend_real", &Correlation::trendReal },
    { "predictions_beta", &Correlation::predictionsBeta },
    { "bull_trend", &Correlation::bullTrend },
    { "bear_trend", &Correlation::bearTrend },
    { "bear_last_close_higher", &Correlation::bearLastCloseHigher },
    { "bull_last_close_higher", &Correlation::bullLastCloseHigher },
    { "points_bull", &Correlation::pointsBull },
    { "points_bear", &Correlation::pointsBear },
    { "beta", &Correlation::beta },
    { "ohlc_beta", &Correlation::ohlcBeta },
    { "ta_beta", &Correlation::taBeta },
    { "abs_beta", &Correlation::absBeta },
    { "abs_ohlc_beta", &Correlation::absOhlcBeta },
    { "abs_ta_beta", &Correlation::absTaBeta },
    { "trend_predicted", &Correlation::trendPredicted },
    { "prediction_growth_percent", &Correlation::predictionGrowthPercent },
    { "prediction_top_downside_percent", &Correlation::predictionTopDownsidePercent },
    { "prediction_top_upside_percent", &Correlation::predictionTopUpsidePercent },
    { "pred_trix", &Correlation::predTrix },
    { "prediction_bullish", &Correlation::predictionBullish },
    { "prediction_bearish", &Correlation::predictionBearish },
    { "prediction_bottom_in", &Correlation::predictionBottomIn },
    { "prediction_top_in", &Correlation::predictionTopIn },
    { "new_trend_bull", &Correlation::newTrendBull },
    { "new_trend_bear", &Correlation::newTrendBear },
    { .key = "created_at", .member = &Correlation::createdAt, .writeOnly = true },
    { .key = "updated_at", .member = &Correlation::updatedAt, .writeOnly = true },
};

// A date text, or now when missing; another kind or an unreadable text throws.
DateTime dateOrNow(const Json &json, std::string_view key)
{
    return JsonField::optionalDateTime(json, key).value_or(Clock::now());
}

// The id of a record that has none: its tickers and target date as received.
QString composedId(const Json &json)
{
    using JsonField::get;
    using JsonField::textFormValue;
    return textFormValue(get(json, JsonField::presentKey(json, "symbol", "ticker"))) + u'_'
        + textFormValue(get(json, "second_ticker")) + u'_' + textFormValue(get(json, "target_date"));
}
} // namespace

Correlation Correlation::fromJson(const Json &json)
{
    Correlation correlation = RecordFields::readRecord<Correlation>(json, correlationFields, "Correlation");
    correlation.id = JsonField::optionalText(json, "id").value_or(composedId(json));
    correlation.createdAt = dateOrNow(json, "created_at");
    correlation.updatedAt = dateOrNow(json, "updated_at");
    return correlation;
}

Json Correlation::toJson() const
{
    return RecordFields::recordJson<Correlation>(*this, correlationFields);
}
