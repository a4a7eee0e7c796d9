#pragma once

// One dimension's coordinate range of a plot, in normalised units: 0 to 1 lays the data's full extent
// across the plot; a wider range (start below 0, end above 1) enlarges the data beyond the plot's
// edges (zoom in), a narrower one shrinks it towards the middle (zoom out).
struct ChartRange {
    double start = 0;
    double end = 1;

    double width() const { return end - start; }
    // A position of the data (0 to 1 across its extent) as a fraction of the plot, and back.
    double toPlot(double position) const { return start + position * width(); }
    double fromPlot(double fraction) const { return (fraction - start) / width(); }
    ChartRange shifted(double by) const { return { start + by, end + by }; }

    friend bool operator==(const ChartRange &, const ChartRange &) = default;
};
