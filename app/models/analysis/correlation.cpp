#include "app/models/analysis/correlation.h"

#include "app/core/clock.h"
#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"

#include <array>

namespace
{
using Field = RecordFields::Field<Correlation>;

// The figures and flags, in writing order; each reads as 0 or false when missing.
constexpr std::array<Field, 27> figures { {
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
} };

// A date text, or now when missing; another kind or an unreadable text throws.
DateTime dateOrNow(const Json &json, std::string_view key)
{
    return JsonField::optionalDateTime(json, key).value_or(Clock::now());
}

QString composedId(const Json &json, std::string_view tickerKey)
{
    using JsonField::get;
    using JsonField::textFormValue;
    return textFormValue(get(json, tickerKey)) + u'_' + textFormValue(get(json, "second_ticker")) + u'_'
        + textFormValue(get(json, "target_date"));
}
} // namespace

Correlation Correlation::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "Correlation");
    const std::string_view tickerKey = presentKey(json, "symbol", "ticker");
    Correlation correlation;
    correlation.id = optionalText(json, "id").value_or(composedId(json, tickerKey));
    correlation.createdAt = dateOrNow(json, "created_at");
    correlation.updatedAt = dateOrNow(json, "updated_at");
    correlation.ticker = optionalText(json, tickerKey).value_or(QString());
    correlation.secondTicker = optionalText(json, "second_ticker").value_or(QString());
    correlation.targetDate = dateOrNow(json, "target_date");
    correlation.startDate = dateOrNow(json, "start_date");
    correlation.endDate = dateOrNow(json, "end_date");
    correlation.strategy = optionalText(json, presentKey(json, "correlation_strategy", "strategy"))
                               .value_or(QStringLiteral("close_spearman"));
    RecordFields::readAll(json, figures, correlation);
    return correlation;
}

Json Correlation::toJson() const
{
    using JsonValue::of;
    Json json {
        { "id", of(id) },
        { "ticker", of(ticker) },
        { "second_ticker", of(secondTicker) },
        { "target_date", of(targetDate) },
        { "start_date", of(startDate) },
        { "end_date", of(endDate) },
        { "strategy", of(strategy) },
    };
    RecordFields::writeAll(json, figures, *this, RecordFields::Absent::Null);
    json["created_at"] = of(createdAt);
    json["updated_at"] = of(updatedAt);
    return json;
}
