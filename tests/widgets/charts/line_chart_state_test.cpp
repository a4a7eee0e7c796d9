/*
 * Checks the state behind the multi-series line chart: zoom steps and their bounds, the processor
 * that filters points and palette colours by hidden series names, the cubit that toggles hidden
 * series, label formatting and colouring in the labels row, and which chart view each backend
 * number picks. point builds one year-end map, threeSeries interleaves series A, B and C over
 * three year-ends (nine points), and palette turns the app's graph colours into QColor variants in
 * the form the processor and cubit read. QSignalSpy counts rangesChanged and stateChanged
 * emissions to check when state is published and when it is held back.
 */
#include "app/core/app_constants.h"
#include "app/widgets/charts/core/chart_backends.h"
#include "app/widgets/charts/line/components/chart_data_processor.h"
#include "app/widgets/charts/line/components/chart_labels_row.h"
#include "app/widgets/charts/line/components/zoom_state_manager.h"
#include "app/widgets/charts/line/custom_line_graph_cubit.h"

#include <QColor>
#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
QVariantMap point(const QString &name, int year, double value)
{
    // Every point is dated at midnight UTC on 31 December of its year.
    return { { QStringLiteral("date"), QDateTime(QDate(year, 12, 31), QTime(0, 0), Qt::UTC) },
        { QStringLiteral("value"), value },
        { QStringLiteral("name"), name } };
}

// Three series, interleaved: A, B and C for three years each.
QVariantList threeSeries()
{
    QVariantList data;
    for (int year = 2021; year <= 2023; ++year) {
        // Values are A 21..23, B 31..33 and C 41..43, so each series is told apart by both name
        // and value.
        data.append(point(QStringLiteral("A"), year, year - 2000));
        data.append(point(QStringLiteral("B"), year, year - 1990));
        data.append(point(QStringLiteral("C"), year, year - 1980));
    }
    return data;
}

QVariantList palette()
{
    QVariantList colors;
    // The checks below show this palette holds 19 colours.
    for (Argb argb : AppConstants::graphColors())
        colors.append(QColor::fromRgba(argb));
    return colors;
}

QStringList lineChartStateNamesOf(const QVariantList &data)
{
    QStringList names;
    for (const QVariant &p : data)
        names.append(p.toMap().value(QStringLiteral("name")).toString());
    return names;
}
} // namespace

TEST(ZoomStateManager, ZoomsByATenthOnEachSideAndStopsZoomingOutAtAFifth)
{
    ZoomStateManager in;
    QSignalSpy changes(&in, &ZoomStateManager::rangesChanged);
    // Zooming in widens all four ranges by 0.1 on each side and zooming out removes the same 0.1,
    // back to 0..1 up to rounding; each step emits once.
    in.zoomIn();
    EXPECT_DOUBLE_EQ(in.horizontalStart(), -0.1);
    EXPECT_DOUBLE_EQ(in.horizontalEnd(), 1.1);
    EXPECT_DOUBLE_EQ(in.verticalStart(), -0.1);
    EXPECT_DOUBLE_EQ(in.verticalEnd(), 1.1);
    in.zoomOut();
    EXPECT_NEAR(in.horizontalStart(), 0, 1e-12);
    EXPECT_NEAR(in.verticalEnd(), 1, 1e-12);
    EXPECT_EQ(changes.count(), 2);

    ZoomStateManager out;
    out.zoomOut();
    // From 0..1 zooming out narrows each side by 0.1 instead.
    EXPECT_DOUBLE_EQ(out.horizontalStart(), 0.1);
    EXPECT_DOUBLE_EQ(out.horizontalEnd(), 0.9);
    EXPECT_DOUBLE_EQ(out.verticalStart(), 0.1);
    EXPECT_DOUBLE_EQ(out.verticalEnd(), 0.9);
    // Without a bound the fifth step would reach width 0 and later ones turn the chart over.
    for (int i = 0; i < 8; ++i)
        out.zoomOut();
    // The steps go 0.2..0.8, 0.3..0.7, 0.4..0.6 and then stop at the least width about the middle
    // 0.5; start 0.4 means that width is 0.2.
    EXPECT_NEAR(out.horizontalEnd() - out.horizontalStart(), ZoomStateManager::minimumWidth, 1e-9);
    EXPECT_NEAR(out.horizontalStart(), 0.4, 1e-9);
    EXPECT_NEAR(out.verticalEnd() - out.verticalStart(), ZoomStateManager::minimumWidth, 1e-9);

    // A pinched range narrower than two steps is narrowed to the least width about its middle.
    ZoomStateManager pinched;
    // Width 0.3 is less than the least width plus two steps of 0.1, so zooming out sets it to 0.2
    // about its middle 0.35, giving 0.25..0.45, while the full vertical range takes an ordinary
    // step to 0.1..0.9.
    pinched.updateRanges(0.2, 0.5, 0, 1);
    pinched.zoomOut();
    EXPECT_NEAR(pinched.horizontalStart(), 0.25, 1e-9);
    EXPECT_NEAR(pinched.horizontalEnd(), 0.45, 1e-9);
    EXPECT_NEAR(pinched.verticalStart(), 0.1, 1e-9);
}

TEST(ZoomStateManager, UpdateRangesReplacesAllFourAndNotifiesOnlyOnChange)
{
    ZoomStateManager manager;
    QSignalSpy changes(&manager, &ZoomStateManager::rangesChanged);
    manager.updateRanges(-0.1, 1.1, -0.2, 1.2);
    manager.updateRanges(-0.1, 1.1, -0.2, 1.2);
    // The repeated identical update emits nothing.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(manager.horizontalEnd(), 1.1);
    EXPECT_DOUBLE_EQ(manager.verticalStart(), -0.2);
}

TEST(ChartDataProcessor, HiddenSeriesKeepTheirColourPositions)
{
    const QVariantList data = threeSeries();
    // Labels come in the order their names first appear in the points.
    const QStringList labels = ChartDataProcessor::extractLabels(data);
    EXPECT_EQ(labels, (QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));

    const QVariantList colors
        = ChartDataProcessor::filterColorsByHiddenLabels(palette(), labels, { QStringLiteral("B") });
    ASSERT_GE(colors.size(), 2);
    EXPECT_EQ(colors[0].value<QColor>(), QColor(0xC5, 0xEE, 0x43));
    EXPECT_EQ(colors[1].value<QColor>(), QColor(0x00, 0xBB, 0xF9));
    EXPECT_EQ(colors.size(), 18);

    // A name that is not a label, or past the palette, removes nothing.
    EXPECT_EQ(ChartDataProcessor::filterColorsByHiddenLabels(palette(), labels, { QStringLiteral("Z") }).size(), 19);
    const QVariantList two { palette()[0], palette()[1] };
    // C sits at index 2, beyond a two-colour palette, so nothing is removed.
    EXPECT_EQ(ChartDataProcessor::filterColorsByHiddenLabels(two, labels, { QStringLiteral("C") }).size(), 2);

    // Points of the hidden names are removed and the rest keep their order.
    EXPECT_EQ(lineChartStateNamesOf(
                  ChartDataProcessor::filterDataByHiddenLabels(data, { QStringLiteral("A"), QStringLiteral("C") })),
        (QStringList { QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B") }));
}

TEST(CustomLineGraphCubit, NeverHidesTheLastVisibleSeries)
{
    // Constructing with data loads the state at once, with nothing hidden and all nine points.
    CustomLineGraphCubit cubit(threeSeries());
    ASSERT_TRUE(cubit.state().isLoaded);
    EXPECT_EQ(cubit.state().hiddenLabels, QStringList {});
    EXPECT_EQ(cubit.state().data.size(), 9);

    cubit.toggleHide(QStringLiteral("B"));
    EXPECT_EQ(cubit.state().hiddenLabels, QStringList { QStringLiteral("B") });
    EXPECT_EQ(lineChartStateNamesOf(cubit.state().data).count(QStringLiteral("B")), 0);

    cubit.toggleHide(QStringLiteral("A"));
    // The spy starts after A is hidden, so it counts only the emissions of the refused toggle
    // below.
    QSignalSpy changes(&cubit, &StateHolder::stateChanged);
    cubit.toggleHide(QStringLiteral("C")); // the last visible series
    EXPECT_EQ(changes.count(), 0);
    // Hidden labels keep the order in which they were hidden.
    EXPECT_EQ(cubit.state().hiddenLabels, (QStringList { QStringLiteral("B"), QStringLiteral("A") }));

    cubit.toggleHide(QStringLiteral("B")); // showing again is always allowed
    EXPECT_EQ(cubit.state().hiddenLabels, QStringList { QStringLiteral("A") });
    // Labels always list every series, hidden or not.
    EXPECT_EQ(cubit.state().labels, (QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
    // Points keep the order of the full list.
    EXPECT_EQ(lineChartStateNamesOf(cubit.state().data),
        (QStringList { QStringLiteral("B"),
            QStringLiteral("C"),
            QStringLiteral("B"),
            QStringLiteral("C"),
            QStringLiteral("B"),
            QStringLiteral("C") }));
    // With A hidden the visible colours start from palette index 1, B's colour, so each series
    // keeps its colour.
    EXPECT_EQ(cubit.state().visibleColors(palette())[0].value<QColor>(), QColor(0xD6, 0x7C, 0xF5));
}

TEST(CustomLineGraphCubit, OneSeriesCannotBeHiddenAndNothingIsPublishedBeforeLoadOrAfterClose)
{
    CustomLineGraphCubit unloaded;
    // Toggling before data is loaded does not load the state.
    unloaded.toggleHide(QStringLiteral("A"));
    EXPECT_FALSE(unloaded.state().isLoaded);

    CustomLineGraphCubit single(QVariantList { point(QStringLiteral("A"), 2020, 1) });
    // With one series, hiding it would leave none visible, so the toggle is refused.
    single.toggleHide(QStringLiteral("A"));
    EXPECT_TRUE(single.state().hiddenLabels.isEmpty());

    CustomLineGraphCubit closed(threeSeries());
    closed.close();
    // The spy starts after close, so it shows a closed cubit publishes nothing on a toggle.
    QSignalSpy changes(&closed, &StateHolder::stateChanged);
    closed.toggleHide(QStringLiteral("A"));
    EXPECT_EQ(changes.count(), 0);
}

TEST(ChartLabelsRow, FormatsCamelCaseKeysAndLeavesDisplayNames)
{
    // camelCase keys are split at capitals and the first letter raised; names with spaces, slashes
    // or all capitals and the empty string come back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        { "totalDebt", "Total Debt" },
        { "estimatedEpsHigh", "Estimated Eps High" },
        { "a", "A" },
        { "", "" },
        { "CF/NI Ratio", "CF/NI Ratio" },
        { "Operating CF", "Operating CF" },
        { "FCF", "FCF" },
        { "revenue", "Revenue" },
    };
    for (const auto &[name, shown] : cases)
        EXPECT_EQ(ChartLabelsRowData::formatLabelName(QString::fromUtf8(name)), QString::fromUtf8(shown)) << name;
}

TEST(ChartLabelsRow, EntriesTakeThePaletteColourOfTheirPositionAndGreyPastIt)
{
    QStringList labels;
    for (int i = 0; i < 20; ++i)
        labels.append(QStringLiteral("s%1").arg(i));
    // Twenty labels against a 19-colour palette, with s1 hidden.
    const QVariantList entries = ChartLabelsRowData::entries(labels, palette(), { QStringLiteral("s1") });
    ASSERT_EQ(entries.size(), 20);
    // A hidden entry keeps the colour of its position and is only flagged hidden.
    EXPECT_EQ(entries[1].toMap().value(QStringLiteral("color")).value<QColor>(), QColor(0xD6, 0x7C, 0xF5));
    EXPECT_TRUE(entries[1].toMap().value(QStringLiteral("hidden")).toBool());
    EXPECT_FALSE(entries[2].toMap().value(QStringLiteral("hidden")).toBool());
    EXPECT_EQ(entries[18].toMap().value(QStringLiteral("color")).value<QColor>(), QColor(0x9B, 0xF6, 0xFF));
    // Entry 18 takes the last palette colour; entry 19, past the palette, falls back to a fixed
    // colour.
    EXPECT_EQ(entries[19].toMap().value(QStringLiteral("color")).value<QColor>(), QColor(0x9E, 0x9E, 0x9E));
}

TEST(ChartBackends, DispatchesEveryBackendValue)
{
    using V = ChartBackends::View;
    // Line views map 0, 1 and 2 to Grammar, Basic and Suite; any other value, as 3 or −1, gives
    // Empty.
    const std::pair<int, V> lines[]
        = { { 0, V::Grammar }, { 1, V::Basic }, { 2, V::Suite }, { 3, V::Empty }, { -1, V::Empty } };
    for (const auto &[backend, view] : lines)
        EXPECT_EQ(ChartBackends::lineView(backend), view) << backend;
    // Bar views share the first three values but fall back to Grammar for any other.
    const std::pair<int, V> bars[]
        = { { 0, V::Grammar }, { 1, V::Basic }, { 2, V::Suite }, { 5, V::Grammar }, { -1, V::Grammar } };
    for (const auto &[backend, view] : bars)
        EXPECT_EQ(ChartBackends::barView(backend), view) << backend;
}

TEST(ChartBackends, BarsLieHorizontallyBelowAWindowOf1024UnlessTold)
{
    // With no explicit setting bars are transposed only below a width of 1024; an explicit bool
    // overrides the width either way.
    EXPECT_TRUE(ChartBackends::barsTransposed(QVariant(), 1023));
    EXPECT_FALSE(ChartBackends::barsTransposed(QVariant(), 1024));
    EXPECT_FALSE(ChartBackends::barsTransposed(QVariant(false), 800));
    EXPECT_TRUE(ChartBackends::barsTransposed(QVariant(true), 1440));
}
