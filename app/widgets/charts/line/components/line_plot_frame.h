#pragma once

#include "app/widgets/charts/core/chart_frame.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/core/plot_mapping.h"
#include "app/widgets/charts/line/components/chart_marks_builder.h"

#include <QFont>
#include <functional>
#include <optional>

// The frame of a line plot over time (or plain numbers across): value grid and labels, horizontal
// labels, the marks (area, lines, points) of the visible extent, the selection's dimming, a marker line
// and the crosshair. Grammar and suite line charts both draw with it.
struct LinePlotSpec {
    // Numbers: x is a plain number, labelled at linear ticks by xLabel.
    enum class TimeAxis { Years, Dates, Numbers };

    QSizeF size;
    const LineSeriesSet *set = nullptr;
    std::vector<ChartMark> marks;
    ChartRange horizontal;
    ChartRange vertical;
    TimeAxis timeAxis = TimeAxis::Years;
    // Label texts; unset: the compact form (times: as the axis kind labels them).
    std::function<QString(double)> xLabel;
    std::function<QString(double)> yLabel;
    // A faint dashed vertical line at this x (data).
    std::optional<double> ruleX;
    double margin = 0;
    QFont labelFont;
    bool dashedGrid = true;
    // Series drawn at all (the suite's legend can hide some); empty: all.
    std::vector<bool> seriesShown;
    LineGeometry::PointRef selected;
    // Every series but the selected one's is drawn at its mark's unselected alpha.
    bool dimUnselected = false;
    // A vertical crosshair line at this x (pixels).
    std::optional<double> crosshairX;
    // A second set drawn as smooth lines against a value scale of its own, labelled on the right.
    const LineSeriesSet *secondary = nullptr;
    QColor secondaryColor;
};

namespace LinePlotFrame
{

// Where the data lies in the item: the plot rectangle after the axis labels, and the data's extent
// (values widened to whole label steps).
PlotMapping mapping(const LinePlotSpec &spec);
ChartFrame build(const LinePlotSpec &spec, const PlotMapping &mapping);
// The secondary set's map: the same plot and time extent, its own values.
PlotMapping secondaryMapping(const LinePlotSpec &spec, const PlotMapping &mapping);

} // namespace LinePlotFrame
