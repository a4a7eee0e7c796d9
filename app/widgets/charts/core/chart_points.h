#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

// The points of one line series, in time order (x: milliseconds since the epoch).
struct LineSeries {
    QString name;
    std::vector<double> x;
    std::vector<double> y;
};

// The series of a list of line point maps, in order of first appearance, with the extent of all points.
struct LineSeriesSet {
    std::vector<LineSeries> series;
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    size_t pointCount = 0;

    bool empty() const { return pointCount == 0; }
    // Every distinct time of all series, ascending.
    std::vector<double> distinctTimes() const;
};

// One bar's or slice's map: an absent or unreadable name or value stays absent.
struct BarItem {
    std::optional<QString> name;
    std::optional<double> value;
    // Bars of one name with different groups stand side by side.
    std::optional<QString> group {};
};

// Readers of the chart data maps. A map that is not a chart point (no date-time "date", a "value" that
// is not a finite number, a "name" that is not a text) is the caller's error: it is left out and logged
// to the development log, never fatal.
namespace ChartPoints
{

std::optional<double> numberOf(const QVariant &value);
// Milliseconds since the epoch of a date-time (or date, taken at midnight UTC).
std::optional<double> timeOf(const QVariant &value);
std::optional<QString> textOf(const QVariant &value);

LineSeriesSet readLinePoints(const QVariantList &data);
std::vector<BarItem> readBarItems(const QVariantList &data);

// The map of one bar or slice: its "name" and "value".
QVariantMap barMap(const QString &name, double value);

} // namespace ChartPoints
