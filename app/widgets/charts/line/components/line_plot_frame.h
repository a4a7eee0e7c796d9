#pragma once

#include "app/widgets/charts/core/chart_frame.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/charts/core/line_geometry.h"
#include "app/widgets/charts/core/plot_mapping.h"
#include "app/widgets/charts/line/components/chart_marks_builder.h"

#include <QFont>
#include <optional>

// The frame of a time-by-value line plot: value grid and labels, time labels, the marks (area, lines,
// points) of the visible extent, the selection's dimming and the crosshair. Grammar and suite line
// charts both draw with it.
struct LinePlotSpec {
    enum class TimeAxis { Years, Dates };

    QSizeF size;
    const LineSeriesSet *set = nullptr;
    std::vector<ChartMark> marks;
    ChartRange horizontal;
    ChartRange vertical;
    TimeAxis timeAxis = TimeAxis::Years;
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
};

namespace LinePlotFrame
{

// Where the data lies in the item: the plot rectangle after the axis labels, and the data's extent
// (values widened to whole label steps).
PlotMapping mapping(const LinePlotSpec &spec);
ChartFrame build(const LinePlotSpec &spec, const PlotMapping &mapping);

} // namespace LinePlotFrame
