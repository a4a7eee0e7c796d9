#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The treemap's data rules. A company is a map with "name", "value" (its weight, a market
// capitalisation), "group" (its sector) and, optionally, "secondary_value" (its change as a fraction).
class TreemapDataProcessor
{
public:
    // A company whose "value" (absent or malformed as 0) is above 0.
    static bool isDrawable(const QVariantMap &company);
    static QVariantList drawable(const QVariantList &companies);

    // Per group, in one pass: "value" (sum of values), "secondary_value" (sum of changes),
    // "secondary_values_num" (companies with a change), "secondary_values" (the changes in order) and
    // "avg_secondary_value" (their mean; 0.0 while there is none). Companies without a group are left out.
    static QVariantMap groupDataByCategory(const QVariantList &companies);

    // The first company of that name, or an empty map.
    static QVariantMap findDataByName(const QVariantList &companies, const QString &name);

    // "+1.23%", "-0.50%", "0.00%".
    static QString formatChangePercentage(double fraction);

    // The weight of a company: its "value", 0 when absent, malformed or not finite.
    static double valueOf(const QVariantMap &company);
    // The group of a company (its "group"), empty when it has none.
    static QString groupOf(const QVariantMap &company);

    // The change of a company, when it has one that is a number.
    static std::optional<double> changeOf(const QVariantMap &company);
};
