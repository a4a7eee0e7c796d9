/*
 * Turns form rows into the editor's view rows: each row's type picks its control, and for a number
 * row the key picks its slider bounds through a chain of substring tests where the first match
 * wins.
 */
#include "app/features/options/blocs/strategy_filter_options_state.h"

#include "app/utils/number_format.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
bool containsAny(const QString &key, std::initializer_list<const char *> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&](const char *text) { return key.contains(QLatin1String(text)); });
}
} // namespace

FilterSliderBounds FilterSliderBounds::forKey(const QString &key)
{
    // This is computed before the checks so the money rule can give margin keys the larger
    // maximum. A key such as "MarginDelta" still gets the Delta bounds, because that test runs
    // first.
    const bool margin = key.contains(QLatin1String("Margin"));
    if (key.contains(QLatin1String("Delta")))
        return { 1, 100, {} };
    if (containsAny(key, { "Percent", "percentage" }))
        return { 100, 100, QStringLiteral("%") };
    if (containsAny(key, { "DTE", "Dte" }))
        return { 365, 365, QStringLiteral(" days") };
    if (containsAny(key, { "Volume", "OpenInterest" }))
        return { 10000, 100, {} };
    if (containsAny(key, { "Premium", "Credit", "Debit", "Margin" }))
        return { margin ? 10000.0 : 1000.0, 100, QStringLiteral("$") };
    return { 1000, 100, {} };
}

FilterEditorRow FilterEditorRow::fromFormRow(const StrategyFilterFormRow &row)
{
    FilterEditorRow out;
    out.key = row.key;
    out.title = row.title;
    out.subtitle = row.subtitle;
    if (row.type == QLatin1String("bool")) {
        out.control = Control::Switch;
        out.checked = row.value.is_boolean() && row.value.get<bool>();
        return out;
    }
    if (row.type == QLatin1String("double") || row.type == QLatin1String("int")) {
        out.control = Control::Slider;
        out.wholeNumbers = row.type == QLatin1String("int");
        out.bounds = FilterSliderBounds::forKey(row.key);
        const double value = row.value.is_number() ? row.value.get<double>() : 0.0;
        // Only the slider position is clamped; the label is formed from the unclamped value. For
        // example, a value of 400 under a "DTE" key puts the slider at 365, but the label is built
        // from 400 with " days".
        out.sliderValue = std::clamp(value, 0.0, out.bounds.maximum);
        out.valueLabel = NumberFormat::qFixed(value, out.wholeNumbers ? 0 : 2) + out.bounds.suffix;
        return out;
    }
    out.control = Control::Text;
    // A string shows as it is; any other non-null value shows as its dumped JSON text, and null
    // leaves the field empty.
    if (row.value.is_string())
        out.text = QString::fromStdString(row.value.get<std::string>());
    else if (!row.value.is_null())
        out.text = QString::fromStdString(row.value.dump());
    return out;
}

QString FilterEditorRow::controlName() const
{
    switch (control) {
    case Control::Switch:
        return QStringLiteral("switch");
    case Control::Slider:
        return QStringLiteral("slider");
    case Control::Text:
        break;
    }
    // Text falls through to this return after the switch, which also covers an enum value outside
    // the three cases.
    return QStringLiteral("text");
}
