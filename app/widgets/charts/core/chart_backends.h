#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The back-end selector of the chart views: which preset of the chart layer an integer `backend` picks.
class ChartBackends : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class View { Grammar, Basic, Suite, Empty };
    Q_ENUM(View)

    explicit ChartBackends(QObject *parent = nullptr);

    // Line view: 0 grammar (with labels row and zoom buttons), 1 basic, 2 suite, anything else empty.
    Q_INVOKABLE static View lineView(int backend);
    // Bar view: 1 basic, 2 suite, anything else grammar.
    Q_INVOKABLE static View barView(int backend);
    // Pie view: 1 basic (touch pie), 2 suite (ring), anything else grammar.
    Q_INVOKABLE static View pieView(int backend);
    // Whether grammar bars lie horizontally: as `transposed` says, or (absent) on windows below 1024.
    Q_INVOKABLE static bool barsTransposed(const QVariant &transposed, double windowWidth);

    static constexpr double wideWindow = 1024;
};
