#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The pie view's build lines on the console: two empty lines, "Build CustomPieChartWidget: total: "
// with the sum of the values, then "  => name: value" per item with the value in full.
class PieChartConsole : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PieChartConsole(QObject *parent = nullptr);

    // Writes the lines and returns the total.
    Q_INVOKABLE static double logBuild(const QVariantList &data);
};
