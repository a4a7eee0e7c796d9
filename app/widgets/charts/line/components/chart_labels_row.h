#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the labels row of a line chart shows: one entry per series with its palette colour (grey past
// the palette), its display name and whether it is hidden.
class ChartLabelsRowData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ChartLabelsRowData(QObject *parent = nullptr);

    // One map per label: "name" (as given), "text" (formatted), "color", "hidden".
    Q_INVOKABLE static QVariantList entries(
        const QStringList &labels, const QVariantList &colors, const QStringList &hiddenLabels);
    // "totalDebt" -> "Total Debt": cut before every capital, first letters raised, joined by blanks.
    // A name that already has a blank or starts with a capital is a display text and stays as it is
    // ("CF/NI Ratio", "Operating CF").
    Q_INVOKABLE static QString formatLabelName(const QString &name);
};
