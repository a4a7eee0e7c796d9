/*
 * Turns the loosely typed company maps into numbers and groups. valueOf and changeOf convert
 * fields, with fallbacks for absent or malformed input, and drawable keeps companies whose value
 * is positive. groupDataByCategory folds companies into per-group aggregate maps in one pass, then
 * divides sums by counts in a second.
 */
#include "app/widgets/charts/treemap/treemap_data_processor.h"

#include "app/utils/number_format.h"

#include <cmath>

namespace
{
const QString nameKey = QStringLiteral("name");
const QString valueKey = QStringLiteral("value");
const QString groupKey = QStringLiteral("group");
const QString changeKey = QStringLiteral("secondary_value");
const QString averageKey = QStringLiteral("avg_secondary_value");
const QString countKey = QStringLiteral("secondary_values_num");
const QString changesKey = QStringLiteral("secondary_values");

} // namespace

double TreemapDataProcessor::valueOf(const QVariantMap &company)
{
    bool isNumber = false;
    const double value = company.value(valueKey).toDouble(&isNumber);
    // A value that converts but is infinite or NaN also counts as 0, so it cannot spoil group
    // sums.
    return isNumber && std::isfinite(value) ? value : 0.0;
}

QString TreemapDataProcessor::groupOf(const QVariantMap &company)
{
    return company.value(groupKey).toString();
}

bool TreemapDataProcessor::isDrawable(const QVariantMap &company)
{
    return valueOf(company) > 0;
}

QVariantList TreemapDataProcessor::drawable(const QVariantList &companies)
{
    QVariantList kept;
    for (const QVariant &company : companies) {
        if (isDrawable(company.toMap()))
            kept.append(company);
    }
    return kept;
}

QVariantMap TreemapDataProcessor::groupDataByCategory(const QVariantList &companies)
{
    QVariantMap groups;
    for (const QVariant &item : companies) {
        const QVariantMap company = item.toMap();
        // Only the key's presence is checked: a company whose group is empty is still aggregated,
        // under the empty name.
        if (!company.contains(groupKey))
            continue;
        const QString group = company.value(groupKey).toString();
        QVariantMap aggregate = groups.value(group).toMap();
        // An empty map marks a group not yet seen; each aggregate is read, updated and written
        // back, since values are taken out of the map as copies.
        if (aggregate.isEmpty()) {
            aggregate = { { valueKey, 0.0 },
                { changeKey, 0.0 },
                { averageKey, 0.0 },
                { countKey, 0 },
                { changesKey, QVariantList() } };
        }
        aggregate[valueKey] = aggregate.value(valueKey).toDouble() + valueOf(company);
        // A company without a numeric change adds to the value but not to the count. Changes 0.02
        // and 0.04 plus one company without a change give sum 0.06, count 2 and average 0.03.
        if (const auto change = changeOf(company)) {
            aggregate[changeKey] = aggregate.value(changeKey).toDouble() + *change;
            aggregate[countKey] = aggregate.value(countKey).toInt() + 1;
            QVariantList changes = aggregate.value(changesKey).toList();
            changes.append(*change);
            aggregate[changesKey] = changes;
        }
        groups[group] = aggregate;
    }
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QVariantMap aggregate = it->toMap();
        const int count = aggregate.value(countKey).toInt();
        // A group where no company has a change keeps the 0.0 average set at creation.
        if (count > 0)
            aggregate[averageKey] = aggregate.value(changeKey).toDouble() / count;
        *it = aggregate;
    }
    return groups;
}

QVariantMap TreemapDataProcessor::findDataByName(const QVariantList &companies, const QString &name)
{
    for (const QVariant &item : companies) {
        const QVariantMap company = item.toMap();
        if (company.value(nameKey).toString() == name)
            return company;
    }
    return {};
}

QString TreemapDataProcessor::formatChangePercentage(double fraction)
{
    // Only positive fractions get a sign prefix: 0.0123 becomes "+1.23%", while negatives take
    // their minus from the number's formatting.
    return (fraction > 0 ? QStringLiteral("+") : QString()) + NumberFormat::qFixed(fraction * 100, 2)
        + QStringLiteral("%");
}

std::optional<double> TreemapDataProcessor::changeOf(const QVariantMap &company)
{
    const QVariant change = company.value(changeKey);
    // An absent or null change is no change, which differs from 0; a value that does not convert
    // to a number also gives none.
    if (!change.isValid() || change.isNull())
        return std::nullopt;
    bool isNumber = false;
    const double value = change.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return value;
}
