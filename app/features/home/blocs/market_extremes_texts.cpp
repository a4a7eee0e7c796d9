/*
 * Turns one JSON stock item of a market extremes card into the strings and the colour its row
 * shows. Each public function branches on the section key. Every numeric field is read through
 * numberAt, which treats a missing key, a non-number and a non-object item alike, so firstNumber
 * can fall back to a default. An unknown section key yields an empty string or an invalid colour.
 */
#include "app/features/home/blocs/market_extremes_texts.h"

#include "app/widgets/charts/core/chart_colors.h"

#include <optional>

namespace MarketExtremesTexts
{

namespace
{
// Absent when the item is not an object, or when the key is missing or holds something other than
// a number, such as a numeric string.
std::optional<double> numberAt(const Json &item, const char *key)
{
    if (!item.is_object())
        return std::nullopt;
    const auto found = item.find(key);
    if (found == item.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

// Keys are tried in order and the first one holding a number wins: for {"price": "n/a",
// "lastPrice": 12}, with keys price then lastPrice, the result is 12.
double firstNumber(const Json &item, std::initializer_list<const char *> keys, double fallback)
{
    for (const char *key : keys) {
        if (const auto value = numberAt(item, key))
            return *value;
    }
    return fallback;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A change: "+" only above 0, so 0 reads "0.00%".
QString signedChange(double value)
{
    return (value > 0 ? QStringLiteral("+") : QString()) + fixed(value, 2) + QLatin1Char('%');
}

QColor faded(const QColor &color, double opacity)
{
    QColor result = color;
    result.setAlphaF(float(opacity));
    return result;
}

// An invalid colour for exactly 0, so a flat figure keeps the text colour.
QColor bySign(double value)
{
    if (value > 0)
        return ChartColors::green;
    if (value < 0)
        return ChartColors::red;
    return {};
}

// Overbought shades to red and oversold to green the further RSI leaves the 30 to 70 band; inside it the
// figure keeps the text colour (readable on either theme).
QColor rsiColor(double rsi)
{
    // The opacity steps every 5 points: RSI 72 gives red at 0.4, 78 gives 0.6 and 90 gives 1.0,
    // while exactly 70 stays uncoloured.
    if (rsi > 70)
        return faded(ChartColors::red, rsi < 75 ? 0.4 : rsi < 80 ? 0.6 : rsi < 85 ? 0.8 : 1.0);
    // Mirrors the overbought case: RSI 22 gives green at 0.6 and 10 gives 1.0, while exactly 30
    // stays uncoloured.
    if (rsi < 30)
        return faded(ChartColors::green, rsi > 25 ? 0.4 : rsi > 20 ? 0.6 : rsi > 15 ? 0.8 : 1.0);
    return {};
}

QString volumeText(double volume)
{
    // The bounds are strict, so exactly 1,000,000 reads "1000.0K" and exactly 1,000 reads "1000",
    // while 2,500,000 reads "2.5M".
    if (volume > 1'000'000)
        return fixed(volume / 1'000'000, 1) + QLatin1Char('M');
    if (volume > 1'000)
        return fixed(volume / 1'000, 1) + QLatin1Char('K');
    return QString::number(volume);
}

bool isMovingAverage(const QString &sectionKey)
{
    return sectionKey == QLatin1String("movingAverages50") || sectionKey == QLatin1String("movingAverages200");
}
} // namespace

QString priceText(const Json &item)
{
    // A missing (0) price reads "$0.00", not "$0.000".
    const double price = firstNumber(item, { "price", "lastPrice" }, 0);
    // 12.5 reads "$12.50" and 0.5 reads "$0.500"; a negative price keeps 2 decimals.
    return QLatin1Char('$') + fixed(price, price > 0 && price < 1 ? 3 : 2);
}

QString trailingLabel(const QString &sectionKey, int selectedIndex)
{
    if (sectionKey == QLatin1String("overboughtOversold"))
        return QStringLiteral("RSI:");
    if (sectionKey == QLatin1String("gainersLosers"))
        return QStringLiteral("Change:");
    if (sectionKey == QLatin1String("52week"))
        return QStringLiteral("52W Return:");
    if (sectionKey == QLatin1String("volumes"))
        return QStringLiteral("Volume:");
    if (isMovingAverage(sectionKey))
        return selectedIndex == 0 ? QStringLiteral("Above MA:") : QStringLiteral("Below MA:");
    return {};
}

QString trailingValue(const Json &item, const QString &sectionKey)
{
    if (sectionKey == QLatin1String("overboughtOversold")) {
        const auto rsi = numberAt(item, "rsi");
        return rsi ? fixed(*rsi, 2) : QStringLiteral("N/A");
    }
    if (sectionKey == QLatin1String("gainersLosers"))
        return signedChange(firstNumber(item, { "changePercent", "change" }, 0));
    if (sectionKey == QLatin1String("52week"))
        return signedChange(firstNumber(item, { "return52Week" }, 0));
    if (sectionKey == QLatin1String("volumes")) {
        // A ratio, when present, wins over the raw volume: 1.5 reads "1.5x".
        if (const auto ratio = numberAt(item, "volumeRatio"))
            return fixed(*ratio, 1) + QLatin1Char('x');
        return volumeText(firstNumber(item, { "volume" }, 0));
    }
    if (isMovingAverage(sectionKey)) {
        // A distance of 0 reads "+0.00%", unlike a change.
        const double distance = firstNumber(
            item, { sectionKey == QLatin1String("movingAverages50") ? "percentFromMA50" : "percentFromMA200" }, 0);
        return (distance < 0 ? QString() : QStringLiteral("+")) + fixed(distance, 2) + QLatin1Char('%');
    }
    return {};
}

QColor valueColor(const Json &item, const QString &sectionKey, int selectedIndex)
{
    if (sectionKey == QLatin1String("overboughtOversold"))
        return rsiColor(firstNumber(item, { "rsi" }, 50));
    if (sectionKey == QLatin1String("gainersLosers"))
        return bySign(firstNumber(item, { "changePercent", "change" }, 0));
    if (sectionKey == QLatin1String("52week"))
        return bySign(firstNumber(item, { "return52Week" }, 0));
    if (sectionKey == QLatin1String("volumes")) {
        // A missing ratio counts as 1.0, which is neutral. Above 2 is green and below 0.5 is red,
        // while exactly 2 or 0.5 stays uncoloured.
        const double ratio = firstNumber(item, { "volumeRatio" }, 1.0);
        return ratio > 2 ? ChartColors::green : ratio < 0.5 ? ChartColors::red : QColor();
    }
    if (isMovingAverage(sectionKey))
        return selectedIndex == 0 ? ChartColors::green : ChartColors::red;
    return {};
}

} // namespace MarketExtremesTexts
