/*
 * Lists a line chart's marks in order: an optional translucent area in the first colour, the line
 * in every colour, and optional points. ChartMark::name gives each kind's shape name.
 */
#include "app/widgets/charts/line/components/chart_marks_builder.h"

QString ChartMark::name() const
{
    switch (kind) {
    case Kind::Area:
        return QStringLiteral("area");
    case Kind::Line:
        return QStringLiteral("line");
    case Kind::Point:
        return QStringLiteral("point");
    }
    // Returns an empty text for a value outside the three kinds.
    return {};
}

ChartMarksBuilder::ChartMarksBuilder(bool hideArea, bool showPoints, std::vector<QColor> colors)
    : m_hideArea(hideArea)
    , m_showPoints(showPoints)
    , m_colors(std::move(colors))
{
}

std::vector<ChartMark> ChartMarksBuilder::build() const
{
    std::vector<ChartMark> marks;
    // The area needs at least one colour to take its fill from.
    if (!m_hideArea && !m_colors.empty()) {
        QColor fill = m_colors.front();
        fill.setAlpha(areaAlpha);
        marks.push_back({ ChartMark::Kind::Area, { fill }, 255, 0, true });
    }
    // The line is always added, even when there are no colours.
    marks.push_back({ ChartMark::Kind::Line, m_colors, unselectedAlpha, lineWidth, true });
    if (m_showPoints)
        marks.push_back({ ChartMark::Kind::Point, m_colors, unselectedAlpha, 0, false });
    return marks;
}
