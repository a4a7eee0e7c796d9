/*
 * Works out what the treemap's group and company tiles show. Colours come from TreemapColorMapper
 * by change, and the texts on them are chosen to stand out from those colours. Group tiles read an
 * aggregate map holding a count and a mean of secondary values, while company tiles read the
 * company's map and the tile's weight. Tooltips reuse the same name, market-cap and change
 * formatting.
 */
#include "app/widgets/charts/treemap/treemap_levels.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/treemap/treemap_color_mapper.h"
#include "app/widgets/charts/treemap/treemap_data_processor.h"

std::optional<double> TreemapGroupLevel::averageOf(const QVariantMap &aggregate)
{
    // A count of zero or a missing count means no average, even though the mean field may still
    // read 0.0.
    if (aggregate.value(QStringLiteral("secondary_values_num")).toInt() <= 0)
        return std::nullopt;
    return aggregate.value(QStringLiteral("avg_secondary_value")).toDouble();
}

QColor TreemapGroupLevel::colorFor(const QVariantMap &aggregate)
{
    const auto average = averageOf(aggregate);
    return average ? TreemapColorMapper::getColorForValue(*average) : TreemapColorMapper::noChange;
}

TreemapGroupTile TreemapGroupLevel::create(double total, const QVariantMap &aggregate, QSizeF tile)
{
    TreemapGroupTile content;
    content.color = colorFor(aggregate);
    content.textColor = TreemapColorMapper::textOn(content.color);
    content.captionColor = TreemapColorMapper::captionOn(content.color);
    // Too small a tile still gets its colours but no texts.
    if (tile.height() <= 50 || tile.width() <= 40)
        return content;
    content.showName = true;
    if (tile.height() > 60)
        content.caption = TreemapDetailLevel::_formatMarketCap(total);
    const auto average = averageOf(aggregate);
    if (tile.height() > 70 && average)
        content.average = TreemapDataProcessor::formatChangePercentage(*average);
    return content;
}

QString TreemapDetailLevel::_formatMarketCap(double amount)
{
    struct Step {
        double size;
        const char *suffix;
    };
    // Steps run largest first, so the first size reached picks the suffix: 3.4e9 skips T and stops
    // at B. Amounts below 1000, including negatives, fall through to whole dollars.
    static constexpr Step steps[] = { { 1e12, "T" }, { 1e9, "B" }, { 1e6, "M" }, { 1e3, "K" } };
    for (const Step &step : steps) {
        if (amount >= step.size)
            return QStringLiteral("$") + NumberFormat::qFixed(amount / step.size, 1) + QLatin1String(step.suffix);
    }
    return QStringLiteral("$") + NumberFormat::qFixed(amount, 0);
}

TreemapDetailTile TreemapDetailLevel::create(const QVariantMap &company, double weight)
{
    const auto change = TreemapDataProcessor::changeOf(company);
    const QColor color = change ? TreemapColorMapper::getColorForValue(*change) : TreemapColorMapper::noChange;
    return { color,
        TreemapColorMapper::textOn(color),
        company.value(QStringLiteral("name")).toString(),
        _formatMarketCap(weight),
        TreemapDataProcessor::formatChangePercentage(change.value_or(0)) };
}

QStringList TreemapDetailLevel::tooltip(const QVariantMap &company, double weight)
{
    QStringList lines { company.value(QStringLiteral("name")).toString(), _formatMarketCap(weight) };
    if (const auto change = TreemapDataProcessor::changeOf(company))
        lines.append(TreemapDataProcessor::formatChangePercentage(*change));
    return lines;
}
