#include "app/models/analysis/correlation.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"

namespace
{
using C = Correlation;
using RecordFields::Read;

// Dates are ISO-8601 text (the time of reading when missing); the figures and flags read as 0 or false
// when missing. Two fields are written under their second spelling; the id and the time stamps are
// read by hand.
constexpr RecordFields::Field<C> fields[] = {
    { .key = "id", .member = &C::id, .writeOnly = true },
    RecordFields::renamed("symbol", "ticker", &C::ticker, Read::Optional),
    { "second_ticker", &C::secondTicker, Read::Optional },
    { "target_date", &C::targetDate },
    { "start_date", &C::startDate },
    { "end_date", &C::endDate },
    RecordFields::renamed("correlation_strategy", "strategy", &C::strategy, Read::Optional),
    { "index", &C::index },
    { "length", &C::length },
    { "trend_real", &C::trendReal },
    { "predictions_beta", &C::predictionsBeta },
    { "bull_trend", &C::bullTrend },
    { "bear_trend", &C::bearTrend },
    { "bear_last_close_higher", &C::bearLastCloseHigher },
    { "bull_last_close_higher", &C::bullLastCloseHigher },
    { "points_bull", &C::pointsBull },
    { "points_bear", &C::pointsBear },
    { "beta", &C::beta },
    { "ohlc_beta", &C::ohlcBeta },
    { "ta_beta", &C::taBeta },
    { "abs_beta", &C::absBeta },
    { "abs_ohlc_beta", &C::absOhlcBeta },
    { "abs_ta_beta", &C::absTaBeta },
    { "trend_predicted", &C::trendPredicted },
    { "prediction_growth_percent", &C::predictionGrowthPercent },
    { "prediction_top_downside_percent", &C::predictionTopDownsidePercent },
    { "prediction_top_upside_percent", &C::predictionTopUpsidePercent },
    { "pred_trix", &C::predTrix },
    { "prediction_bullish", &C::predictionBullish },
    { "prediction_bearish", &C::predictionBearish },
    { "prediction_bottom_in", &C::predictionBottomIn },
    { "prediction_top_in", &C::predictionTopIn },
    { "new_trend_bull", &C::newTrendBull },
    { "new_trend_bear", &C::newTrendBear },
    { .key = "created_at", .member = &C::createdAt, .writeOnly = true },
    { .key = "updated_at", .member = &C::updatedAt, .writeOnly = true },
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
    Correlation correlation = RecordFields::readRecord<C>(json, fields, "Correlation");
    correlation.id = JsonField::optionalText(json, "id").value_or(composedId(json));
    correlation.createdAt = dateOrNow(json, "created_at");
    correlation.updatedAt = dateOrNow(json, "updated_at");
    return correlation;
}

Json Correlation::toJson() const
{
    return RecordFields::recordJson<C>(*this, fields);
}
