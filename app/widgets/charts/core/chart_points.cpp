/*
 * Reads loosely typed chart data maps into line series and bar items, logging each unusable map by
 * its position. Line points are grouped by name into series in first-appearance order, the overall
 * extent grows as they are added, and each series is sorted by time at the end. The value helpers
 * accept only exact variant types, so strings holding numbers or dates are rejected.
 */
#include "app/widgets/charts/core/chart_points.h"

#include "app/utils/environment.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ChartPoints
{
namespace
{
void logBadMap(qsizetype position, const char *what)
{
    Environment::instance().appLog().w(QStringLiteral("Chart data map %1: %2").arg(position).arg(QLatin1String(what)));
}

// Orders one series' points by time; equal times keep their list order.
void sortByTime(LineSeries &series)
{
    std::vector<size_t> order(series.x.size());
    std::iota(order.begin(), order.end(), 0);
    // An already ordered series is returned untouched.
    if (std::is_sorted(series.x.begin(), series.x.end()))
        return;
    // For x = [3, 1, 3] the order becomes [1, 0, 2], keeping the two 3s in list order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return series.x[a] < series.x[b]; });
    std::vector<double> x(order.size());
    std::vector<double> y(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        x[i] = series.x[order[i]];
        y[i] = series.y[order[i]];
    }
    series.x = std::move(x);
    series.y = std::move(y);
}
} // namespace

std::optional<double> numberOf(const QVariant &value)
{
    // Only numeric types pass; a string such as "5" or a bool gives no number.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN and infinities are rejected.
        if (std::isfinite(number))
            return number;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> timeOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime time = value.toDateTime();
        if (time.isValid())
            return static_cast<double>(time.toMSecsSinceEpoch());
    } else if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (date.isValid())
            return static_cast<double>(QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    }
    // Invalid dates and every other type, strings included, give no time.
    return std::nullopt;
}

std::optional<QString> textOf(const QVariant &value)
{
    // Only a QString counts as text.
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

LineSeriesSet readLinePoints(const QVariantList &data)
{
    LineSeriesSet set;
    // Extents start at the infinities so the first accepted point sets all four.
    set.xMin = set.yMin = std::numeric_limits<double>::infinity();
    set.xMax = set.yMax = -std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < data.size(); ++i) {
        // A non-map entry reads as an empty map and so is logged as having no date.
        const QVariantMap point = data[i].toMap();
        const auto time = timeOf(point.value(QStringLiteral("date")));
        const auto number = numberOf(point.value(QStringLiteral("value")));
        const auto name = textOf(point.value(QStringLiteral("name")));
        // Checks run date, value, name, so only the first failing field is logged.
        if (!time) {
            logBadMap(i, "no date-time \"date\", left out");
            continue;
        }
        if (!number) {
            logBadMap(i, "\"value\" is not a number, left out");
            continue;
        }
        if (!name) {
            logBadMap(i, "\"name\" is not a text, left out");
            continue;
        }
        // Linear search by name; a new name adds a series at the end.
        auto series
            = std::find_if(set.series.begin(), set.series.end(), [&](const LineSeries &s) { return s.name == *name; });
        if (series == set.series.end()) {
            set.series.push_back({ *name, {}, {} });
            series = set.series.end() - 1;
        }
        series->x.push_back(*time);
        series->y.push_back(*number);
        set.xMin = std::min(set.xMin, *time);
        set.xMax = std::max(set.xMax, *time);
        set.yMin = std::min(set.yMin, *number);
        set.yMax = std::max(set.yMax, *number);
        ++set.pointCount;
    }
    // With no accepted points the extent becomes zero instead of staying infinite.
    if (set.empty())
        set.xMin = set.xMax = set.yMin = set.yMax = 0;
    for (LineSeries &series : set.series)
        sortByTime(series);
    return set;
}

std::vector<BarItem> readBarItems(const QVariantList &data)
{
    std::vector<BarItem> items;
    items.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QVariantMap map = data[i].toMap();
        const QVariant name = map.value(QStringLiteral("name"));
        const QVariant value = map.value(QStringLiteral("value"));
        const QVariant group = map.value(QStringLiteral("group"));
        BarItem item { textOf(name), numberOf(value), textOf(group) };
        // An absent or null field is quietly absent; only a present field of the wrong type is
        // logged.
        if (name.isValid() && !name.isNull() && !item.name)
            logBadMap(i, "\"name\" is not a text, read as absent");
        if (value.isValid() && !value.isNull() && !item.value)
            logBadMap(i, "\"value\" is not a number, read as absent");
        items.push_back(std::move(item));
    }
    return items;
}

QVariantMap barMap(const QString &name, double value)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}

} // namespace ChartPoints

std::vector<double> LineSeriesSet::distinctTimes() const
{
    std::vector<double> times;
    times.reserve(pointCount);
    for (const LineSeries &s : series)
        times.insert(times.end(), s.x.begin(), s.x.end());
    std::sort(times.begin(), times.end());
    // Times shared by several series appear once.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}
