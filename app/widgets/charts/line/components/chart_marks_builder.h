#pragma once

#include <QColor>
#include <QString>
#include <vector>

// The marks of a grammar line chart, in drawing order: an area under the first series (unless hidden),
// one smooth line per series, and a dot on every point when asked.
struct ChartMark {
    enum class Kind { Area, Line, Point };
    Kind kind;
    // Area: the first colour at alpha 80; line and point: one colour per series, in series order.
    std::vector<QColor> colors;
    // Elements outside an active group selection are drawn at this alpha (line and point only).
    int unselectedAlpha = 255;
    double lineWidth = 0;
    bool smooth = false;
    // Line: a width per series, in series order, in place of lineWidth.
    std::vector<double> lineWidths {};

    QString name() const;
};

class ChartMarksBuilder
{
public:
    static constexpr int areaAlpha = 80;
    static constexpr int unselectedAlpha = 100;
    static constexpr double lineWidth = 3;

    ChartMarksBuilder(bool hideArea, bool showPoints, std::vector<QColor> colors);
    std::vector<ChartMark> build() const;

private:
    bool m_hideArea;
    bool m_showPoints;
    std::vector<QColor> m_colors;
};
