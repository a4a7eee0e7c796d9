/*
 * Helpers over chart point maps keyed by "name": they derive the series labels and filter points
 * and colours by a hidden subset of those labels.
 */
#include "app/widgets/charts/line/components/chart_data_processor.h"

#include <QVariantMap>

namespace ChartDataProcessor
{
namespace
{
QString nameOf(const QVariant &point)
{
    return point.toMap().value(QStringLiteral("name")).toString();
}
} // namespace

QStringList extractLabels(const QVariantList &data)
{
    QStringList labels;
    for (const QVariant &point : data) {
        const QVariant name = point.toMap().value(QStringLiteral("name"));
        // A point whose name is absent or not a string adds no label.
        if (name.typeId() == QMetaType::QString && !labels.contains(name.toString()))
            labels.append(name.toString());
    }
    return labels;
}

QVariantList filterDataByHiddenLabels(const QVariantList &data, const QStringList &hiddenLabels)
{
    QVariantList visible;
    for (const QVariant &point : data) {
        if (!hiddenLabels.contains(nameOf(point)))
            visible.append(point);
    }
    return visible;
}

QVariantList filterColorsByHiddenLabels(
    const QVariantList &colors, const QStringList &labels, const QStringList &hiddenLabels)
{
    QVariantList result = colors;
    for (const QString &hidden : hiddenLabels) {
        // A hidden name that is not among the labels, or whose position has no colour, is skipped.
        const qsizetype position = labels.indexOf(hidden);
        if (position < 0 || position >= colors.size())
            continue;
        // Removal is by value: it takes the first remaining entry equal to that position's colour.
        result.removeOne(colors[position]);
    }
    return result;
}

bool canToggleHide(const QString &label, const QStringList &hiddenLabels, const QVariantList &data)
{
    // Showing a hidden series again is always allowed.
    if (hiddenLabels.contains(label))
        return true;
    QStringList hidden = hiddenLabels;
    hidden.append(label);
    // Example: with labels A and B and A already hidden, hiding B leaves no point visible, so it
    // returns false.
    for (const QVariant &point : data) {
        if (!hidden.contains(nameOf(point)))
            return true;
    }
    return false;
}

} // namespace ChartDataProcessor
