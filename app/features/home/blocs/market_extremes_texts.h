#pragma once

#include "app/core/json.h"

#include <QColor>
#include <QString>

// What one row of a market extremes card writes about its stock: the price, the figure that the card is
// about (RSI, change, 52-week return, volume, distance from the moving average) and the verdict colour of
// that figure. The section key is the card's ("overboughtOversold", "gainersLosers", "52week", "volumes",
// "movingAverages50", "movingAverages200"); the selected index is its switch's position.
namespace MarketExtremesTexts
{
// "$" and the price ("price", else "lastPrice", else 0): 3 decimals between 0 and 1, else 2.
QString priceText(const Json &item);
QString trailingLabel(const QString &sectionKey, int selectedIndex);
QString trailingValue(const Json &item, const QString &sectionKey);
// An invalid colour leaves the row's own text colour.
QColor valueColor(const Json &item, const QString &sectionKey, int selectedIndex);
} // namespace MarketExtremesTexts
