/*
 * Checks the treemap pieces along the path data takes through them. A company list goes through
 * TreemapDataProcessor::groupDataByCategory into per-group aggregates. TreemapGroupLevel::create
 * turns an aggregate and a tile size into a group tile, and TreemapDetailLevel does the same for
 * one company. Both take their fill from TreemapColorMapper's change bands and their text colour
 * from its contrast rules. DatatreeGraphCubit filters the list before aggregating, and
 * TreemapLayout places the tiles.
 */
#include "app/widgets/charts/treemap/datatree_graph_cubit.h"
#include "app/widgets/charts/treemap/treemap_color_mapper.h"
#include "app/widgets/charts/treemap/treemap_data_processor.h"
#include "app/widgets/charts/treemap/treemap_layout.h"
#include "app/widgets/charts/treemap/treemap_levels.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// Builds a company the way the code under test reads one. "group" is set only when non-empty, and
// "secondary_value" only when a change is passed. Leaving out the change therefore gives a company
// with no change at all, not one whose change is 0.
QVariantMap treemapCompany(
    const QString &name, const QVariant &value, const QString &group, const QVariant &change = {})
{
    QVariantMap map { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
    if (!group.isEmpty())
        map.insert(QStringLiteral("group"), group);
    if (change.isValid())
        map.insert(QStringLiteral("secondary_value"), change);
    return map;
}
} // namespace

TEST(TreemapDataProcessor, AGroupAveragesTheChangesItHas)
{
    // E has an empty group, so it has no "group" key and joins no group, which leaves 2 groups.
    // Tech's value is 100 + 50 + 30 = 180. Only A and B carry a change, so the average is (0.01 +
    // 0.03) / 2 = 0.02 over a count of 2; C is not counted as a zero, which would give 0.0133.
    const QVariantMap groups = TreemapDataProcessor::groupDataByCategory({ treemapCompany("A", 100, "Tech", 0.01),
        treemapCompany("B", 50, "Tech", 0.03),
        treemapCompany("C", 30, "Tech"),
        treemapCompany("D", 20, "Energy"),
        treemapCompany("E", 10, "") });
    ASSERT_EQ(groups.size(), 2);
    const QVariantMap tech = groups.value("Tech").toMap();
    EXPECT_DOUBLE_EQ(tech.value("value").toDouble(), 180);
    EXPECT_NEAR(tech.value("avg_secondary_value").toDouble(), 0.02, 1e-12);
    EXPECT_EQ(tech.value("secondary_values_num").toInt(), 2);
    EXPECT_EQ(tech.value("secondary_values").toList(), QVariantList({ 0.01, 0.03 }));

    // At 100x100 the tile has room for name, caption and average. The 0.02 average falls in the
    // same band as 0.02 in the band test below, and it is written with a sign and two decimals.
    const TreemapGroupTile tile = TreemapGroupLevel::create(180, tech, QSizeF(100, 100));
    EXPECT_EQ(tile.color, QColor("#2B9348"));
    EXPECT_EQ(tile.average, "+2.00%");
    // On the green tile every text is black, the average too (no green on green).
    EXPECT_EQ(tile.textColor, QColor(Qt::black));
    // The caption keeps the text colour but with alpha 222, as captionOn gives for every tile.
    EXPECT_EQ(tile.captionColor, QColor(0, 0, 0, 222));
    EXPECT_EQ(tile.caption, "$180");
}

// A group none of whose companies has a change has no average: grey and no average line, not the light
// green "0.00%" of a real change of 0. The same when there are no aggregates at all.
TEST(TreemapDataProcessor, AGroupWithoutChangesIsGreyAndShowsNoAverage)
{
    // Energy's only company has no change, yet its average reads 0.0, just as a real zero would.
    // An empty aggregate map is checked the same way in the loop.
    const QVariantMap groups = TreemapDataProcessor::groupDataByCategory({ treemapCompany("D", 20, "Energy") });
    const QVariantMap energy = groups.value("Energy").toMap();
    EXPECT_DOUBLE_EQ(energy.value("avg_secondary_value").toDouble(), 0.0);
    for (const QVariantMap &aggregate : { energy, QVariantMap() }) {
        const TreemapGroupTile tile = TreemapGroupLevel::create(20, aggregate, QSizeF(100, 100));
        EXPECT_EQ(tile.color, QColor("#9E9E9E"));
        EXPECT_TRUE(tile.average.isEmpty());
        EXPECT_EQ(tile.caption, "$20");
    }
    // A real change of 0 is light green and reads 0.00%.
    const QVariantMap flat
        = TreemapDataProcessor::groupDataByCategory({ treemapCompany("F", 20, "Flat", 0.0) }).value("Flat").toMap();
    // The same 0.0 average, but counted from a company that has a change, lands in its own band,
    // not grey.
    const TreemapGroupTile tile = TreemapGroupLevel::create(20, flat, QSizeF(100, 100));
    EXPECT_EQ(tile.color, QColor("#55A630"));
    EXPECT_EQ(tile.average, "0.00%");
}

// The cases sit on both sides of each band edge. 0.05 is in the top band while 0.049 is not, and
// -0.039 stays in the middle negative band while -0.04 drops to the lowest. Any negative change,
// even -0.001, leaves the 0.0 band. NaN gives the same grey as a group without changes.
TEST(TreemapColorMapper, ChangesFallIntoSixBandsAndNotANumberIsGrey)
{
    const std::pair<double, const char *> cases[] = { { 0.05, "#007F5F" },
        { 0.049, "#2B9348" },
        { 0.02, "#2B9348" },
        { 0.0, "#55A630" },
        { -0.001, "#E63E6D" },
        { -0.02, "#B42B51" },
        { -0.039, "#B42B51" },
        { -0.04, "#7D1935" },
        { std::nan(""), "#9E9E9E" } };
    for (const auto &[change, color] : cases)
        EXPECT_EQ(TreemapColorMapper::getColorForValue(change), QColor(color)) << change;
}

TEST(TreemapLevels, CaptionsAndChangesReadAsShortAmountsAndSignedPercentages)
{
    // Large amounts take one decimal and a unit letter, for example 1.234e12 gives "$1.2T".
    // 999,999 reads "$1000.0K" because it stays in the thousands unit and only its printed form
    // rounds up. Amounts under a thousand print with no decimals, so 42.4 gives "$42".
    const std::pair<double, const char *> captions[] = { { 1.234e12, "$1.2T" },
        { 2.5e12, "$2.5T" },
        { 3.4e9, "$3.4B" },
        { 999'999, "$1000.0K" },
        { 42.4, "$42" },
        { 750, "$750" } };
    for (const auto &[amount, text] : captions)
        EXPECT_EQ(TreemapDetailLevel::_formatMarketCap(amount), text) << amount;
    // The change is a fraction times 100 with two decimals: 0.0123 gives +1.23% and -0.005 gives
    // -0.50%. Zero takes no sign.
    EXPECT_EQ(TreemapDataProcessor::formatChangePercentage(0.0123), "+1.23%");
    EXPECT_EQ(TreemapDataProcessor::formatChangePercentage(-0.005), "-0.50%");
    EXPECT_EQ(TreemapDataProcessor::formatChangePercentage(0), "0.00%");
}

TEST(TreemapLevels, AGroupTileShowsWhatItsRoomAllows)
{
    // A single Tech company with a change of -0.01 makes the aggregate whose average is shown.
    const QVariantMap aggregate
        = TreemapDataProcessor::groupDataByCategory({ treemapCompany("A", 1e9, "Tech", -0.01) }).value("Tech").toMap();
    struct Case {
        QSizeF tile;
        bool name;
        bool caption;
        bool average;
    };
    // The first two cases show that both sides have a lower limit. A tall but narrow tile (40
    // wide) and a wide but low tile (45 high) both show nothing. At width 50 the name appears by
    // height 55, the caption by 65 and the average by 75.
    const Case cases[] = {
        { { 100, 45 }, false, false, false },
        { { 40, 100 }, false, false, false },
        { { 50, 55 }, true, false, false },
        { { 50, 65 }, true, true, false },
        { { 50, 75 }, true, true, true },
    };
    for (const Case &c : cases) {
        const TreemapGroupTile tile = TreemapGroupLevel::create(1e9, aggregate, c.tile);
        EXPECT_EQ(tile.showName, c.name) << c.tile.width() << "x" << c.tile.height();
        EXPECT_EQ(!tile.caption.isEmpty(), c.caption) << c.tile.width() << "x" << c.tile.height();
        EXPECT_EQ(!tile.average.isEmpty(), c.average) << c.tile.width() << "x" << c.tile.height();
    }
    // -1.00% lies in the lightest negative band, on which text stays black.
    const TreemapGroupTile loss = TreemapGroupLevel::create(1e9, aggregate, QSizeF(50, 75));
    EXPECT_EQ(loss.average, "-1.00%");
    EXPECT_EQ(loss.textColor, QColor(Qt::black));
}

// Texts stand out from their tile: black on the light and middle shades, white on the deep ones and red.
TEST(TreemapColorMapper, TextsTakeTheColourThatStandsOutFromTheirTile)
{
    // Each change is mapped to its tile colour first, so textOn and captionOn are checked against
    // the real band colours. The caption always has the text's RGB with alpha 222.
    const std::pair<double, QColor> cases[] = {
        { 0.06, Qt::white },
        { 0.03, Qt::black },
        { 0.01, Qt::black },
        { -0.01, Qt::black },
        { -0.03, Qt::white },
        { -0.05, Qt::white },
        { std::nan(""), Qt::black },
    };
    for (const auto &[change, text] : cases) {
        const QColor tile = TreemapColorMapper::getColorForValue(change);
        EXPECT_EQ(TreemapColorMapper::textOn(tile), text) << change;
        EXPECT_EQ(TreemapColorMapper::captionOn(tile).rgb(), text.rgb()) << change;
        EXPECT_EQ(TreemapColorMapper::captionOn(tile).alpha(), 222) << change;
    }
    // A company tile uses the same contrast rule: -0.06 is in the deepest negative band and gets
    // white text.
    EXPECT_EQ(TreemapDetailLevel::create(treemapCompany("DOWN", 1e9, "Tech", -0.06), 1e9).textColor, QColor(Qt::white));
}

TEST(TreemapLevels, ACompanyTileReadsItsOwnFigures)
{
    // 2e9 gives "$2.0B", and a change of 0.06 falls in the top band as 0.05 does.
    const TreemapDetailTile up = TreemapDetailLevel::create(treemapCompany("ACME", 2e9, "Tech", 0.06), 2e9);
    EXPECT_EQ(up.color, QColor("#007F5F"));
    EXPECT_EQ(up.caption, "$2.0B");
    EXPECT_EQ(up.change, "+6.00%");
    // Without a change: grey, read as 0.00%, and no change line in the tooltip.
    const QVariantMap none = treemapCompany("Bolt", 42.4, "Tech");
    // Unlike a group tile, a company tile without a change still prints "0.00%" while its fill is
    // grey. Only the tooltip drops the change line.
    const TreemapDetailTile grey = TreemapDetailLevel::create(none, 42.4);
    EXPECT_EQ(grey.color, QColor("#9E9E9E"));
    EXPECT_EQ(grey.change, "0.00%");
    EXPECT_EQ(TreemapDetailLevel::tooltip(none, 42.4), QStringList({ "Bolt", "$42" }));
    EXPECT_EQ(TreemapDetailLevel::tooltip(treemapCompany("ACME", 2e9, "Tech", -0.005), 2e9),
        QStringList({ "ACME", "$2.0B", "-0.50%" }));
}

TEST(DatatreeGraphCubit, KeepsTheListAndAggregatesOnlyDrawableCompanies)
{
    DatatreeGraphCubit cubit;
    // Zero, a negative value and a non-numeric value ("n/a") are the three kinds of company that
    // cannot be drawn. Zero and Minus still carry a 0.5 change.
    const QVariantList list { treemapCompany("Zero", 0, "Tech", 0.5),
        treemapCompany("Minus", -5, "Tech", 0.5),
        treemapCompany("A", 10, "Tech", 0.01),
        treemapCompany("Text", "n/a", "Tech") };
    cubit.loadData(list);
    // data keeps the list as given, while drawable and the aggregates use only A. Because of that
    // the Tech value is 10 and the average is 0.01, not pulled up by the 0.5 changes of the
    // dropped companies.
    EXPECT_EQ(cubit.state().data, list);
    ASSERT_EQ(cubit.state().drawable.size(), 1);
    EXPECT_DOUBLE_EQ(cubit.state().aggregates.value("Tech").toMap().value("value").toDouble(), 10);
    EXPECT_NEAR(cubit.state().aggregates.value("Tech").toMap().value("avg_secondary_value").toDouble(), 0.01, 1e-12);

    // Nothing drawable: the list is kept, there are no tiles and no aggregates.
    cubit.updateData({ treemapCompany("Zero", 0, "Tech"), treemapCompany("Minus", -5, "Tech") });
    EXPECT_EQ(cubit.state().data.size(), 2);
    EXPECT_TRUE(cubit.state().drawable.isEmpty());
    EXPECT_TRUE(cubit.state().aggregates.isEmpty());

    // The first drawable company has no group: no aggregates at all.
    cubit.updateData({ treemapCompany("A", 10, ""), treemapCompany("B", 10, "Tech", 0.02) });
    EXPECT_TRUE(cubit.state().aggregates.isEmpty());

    // An empty list still counts as loaded.
    cubit.updateData({});
    EXPECT_TRUE(cubit.state().isLoaded);
    EXPECT_TRUE(cubit.state().data.isEmpty());
}

TEST(TreemapLayout, SquarifiedTilesCoverTheAreaByWeightFromTheTopLeft)
{
    // The weights add up to 24 over an area of 600 x 400 = 240,000. Each tile must get weight / 24
    // of it, so a 6 gets 60,000. The last weight is 0, and its tile may be empty.
    const std::vector<double> weights { 2, 6, 4, 6, 3, 2, 1, 0 };
    const QRectF bounds(0, 0, 600, 400);
    const auto tiles = TreemapLayout::squarify(weights, bounds);
    ASSERT_EQ(tiles.size(), weights.size());
    double covered = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const double area = tiles[i].width() * tiles[i].height();
        EXPECT_NEAR(area, weights[i] / 24 * 240'000, 1e-6) << i;
        // The 1e-9 margin on the bounds and the 1e-6 limit on overlaps absorb floating-point error
        // from splitting rows.
        EXPECT_TRUE(bounds.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(tiles[i]) || tiles[i].isEmpty()) << i;
        covered += area;
        for (size_t j = 0; j < i; ++j)
            EXPECT_LT((tiles[i] & tiles[j]).width() * (tiles[i] & tiles[j]).height(), 1e-6) << i << " " << j;
    }
    EXPECT_NEAR(covered, 240'000, 1e-6);
    // The first of the largest weights takes the top-left corner; its shape stays near square.
    EXPECT_EQ(tiles[1].topLeft(), QPointF(0, 0));
    EXPECT_LT(std::max(tiles[1].width() / tiles[1].height(), tiles[1].height() / tiles[1].width()), 2.0);

    // withGaps takes half the gap off each side of a tile: with 0.5, the left edge moves by 0.25
    // and the width shrinks by 0.5.
    const auto gapped = TreemapLayout::withGaps(tiles, 0.5);
    EXPECT_NEAR(gapped[1].left(), 0.25, 1e-12);
    EXPECT_NEAR(tiles[1].width() - gapped[1].width(), 0.5, 1e-12);
}
