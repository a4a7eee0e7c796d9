/*
 * Reads the details screen's opening values from a route's path ticker and its loosely typed extra
 * value.
 */
#include "app/features/company/company_details/blocs/company_details_arguments.h"

#include "app/features/company/company_details/blocs/company_details_tabs.h"

#include <QJSValue>
#include <QVariantMap>
#include <algorithm>

namespace
{
QVariantMap mapOf(const QVariant &extra)
{
    // A script value from QML is turned into a plain variant and read again, so a script object
    // counts as a map.
    if (extra.metaType() == QMetaType::fromType<QJSValue>())
        return mapOf(extra.value<QJSValue>().toVariant());
    return extra.typeId() == QMetaType::QVariantMap || extra.typeId() == QMetaType::QVariantHash ? extra.toMap()
                                                                                                 : QVariantMap();
}

QString textOf(const QVariant &value)
{
    // Only a real string counts; a number such as 5 reads as empty.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}
} // namespace

CompanyDetailsArguments CompanyDetailsArguments::read(const QString &pathTicker, const QVariant &extra)
{
    const QVariantMap map = mapOf(extra);
    CompanyDetailsArguments arguments;
    const QString extraTicker = textOf(map.value(QStringLiteral("ticker")));
    arguments.ticker = extraTicker.isEmpty() ? pathTicker : extraTicker;
    // Without a ticker the company stays empty and the tab stays 0.
    if (arguments.ticker.isEmpty())
        return arguments;
    arguments.company = CompanyValue::fromVariant(map.value(QStringLiteral("company")));
    if (arguments.company.isEmpty())
        arguments.company = CompanyValue::placeholder(arguments.ticker);
    // An index below zero becomes 0, the first tab.
    arguments.tab = std::max(0, CompanyDetailsTabTable::indexOf(textOf(map.value(QStringLiteral("tab")))));
    return arguments;
}
