/*
 * Writes the pie's build log through consoleLine and returns the sum of the items' "value" fields.
 * plainText formats each item's value by its variant type, while the total goes through qShortest.
 */
#include "app/widgets/charts/pie/pie_chart_console.h"

#include "app/core/console.h"
#include "app/utils/number_format.h"

#include <QVariantMap>

namespace
{
// A whole number as it was given (1500000), any other number in its shortest form with ".0" on whole
// doubles; anything else as its text.
QString plainText(const QVariant &value)
{
    // Integer types print through toString, so 1500000 stays 1500000. Doubles and floats go
    // through qShortest.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberFormat::qShortest(value.toDouble());
    default:
        // Strings and any other type print as their text.
        return value.toString();
    }
}
} // namespace

PieChartConsole::PieChartConsole(QObject *parent)
    : QObject(parent)
{
}

double PieChartConsole::logBuild(const QVariantList &data)
{
    double total = 0.0;
    // A missing or non-numeric value converts to 0 and adds nothing.
    for (const QVariant &item : data)
        total += item.toMap().value(QStringLiteral("value")).toDouble();
    // Two empty lines before the header.
    consoleLine(QString());
    consoleLine(QString());
    consoleLine(QStringLiteral("Build CustomPieChartWidget: total: ") + NumberFormat::qShortest(total));
    for (const QVariant &item : data) {
        // Items that are not maps read as empty maps and print an empty name and value.
        const QVariantMap map = item.toMap();
        consoleLine(QStringLiteral("  => ") + map.value(QStringLiteral("name")).toString() + QStringLiteral(": ")
            + plainText(map.value(QStringLiteral("value"))));
    }
    return total;
}
