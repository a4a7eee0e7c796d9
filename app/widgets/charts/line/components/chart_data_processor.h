#pragma once

#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <vector>

// Splitting line points into series and hiding series: plain functions over the chart data maps.
namespace ChartDataProcessor
{

// The distinct "name" texts in order of first appearance.
QStringList extractLabels(const QVariantList &data);
// The points whose "name" is not hidden, in their order.
QVariantList filterDataByHiddenLabels(const QVariantList &data, const QStringList &hiddenLabels);
// The colours of the visible series: each keeps the palette colour of its position in `labels`.
QVariantList filterColorsByHiddenLabels(
    const QVariantList &colors, const QStringList &labels, const QStringList &hiddenLabels);
// Whether a tap on `label` may change anything: showing a series again always may; hiding one only
// while some point stays visible.
bool canToggleHide(const QString &label, const QStringList &hiddenLabels, const QVariantList &data);

} // namespace ChartDataProcessor
