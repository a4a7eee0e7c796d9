#pragma once

#include <QColor>
#include <QVariantList>
#include <vector>

// Colours the chart painters use beside the theme's series palette.
namespace ChartColors
{

// Material Design palette.
inline const QColor red { 0xF4, 0x43, 0x36 };
inline const QColor green { 0x4C, 0xAF, 0x50 };
inline const QColor lightGreen { 0x8B, 0xC3, 0x4A };
inline const QColor grey { 0x9E, 0x9E, 0x9E };
inline const QColor purple { 0x9C, 0x27, 0xB0 };
inline const QColor yellow { 0xFF, 0xEB, 0x3B };
inline const QColor lightBlue { 0x03, 0xA9, 0xF4 };
inline const QColor orange { 0xFF, 0x98, 0x00 };
inline const QColor blue { 0x21, 0x96, 0xF3 };
inline const QColor pink { 0xE9, 0x1E, 0x63 };
// Axis labels and crosshairs.
inline const QColor axisLabel { 0x80, 0x80, 0x80 };
inline const QColor crosshair { 0xBF, 0xBF, 0xBF };
// Dashed grid: white at opacity 0.1.
inline const QColor grid { 255, 255, 255, 26 };

// The cycle that the basic and suite bar charts colour bars with.
const std::vector<QColor> &barCycle();
// The grammar preset's ten colours for groups of bars, in the order groups first appear.
const std::vector<QColor> &groupPalette();

std::vector<QColor> fromList(const QVariantList &colors);
// The colour of series `index`; series past the given colours are grey.
QColor seriesColor(const std::vector<QColor> &colors, size_t index);
QColor withAlpha(QColor color, int alpha);

} // namespace ChartColors
