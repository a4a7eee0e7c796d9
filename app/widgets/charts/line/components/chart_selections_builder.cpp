/*
 * Defines four named point selections: a tooltip and a group selection for mouse hover, and the
 * same two for touch gestures. It answers which of them a gesture on a device triggers. Names are
 * classified by prefix, so the names in build and the prefixes checked below must stay in step.
 */
#include "app/widgets/charts/line/components/chart_selections_builder.h"

#include <algorithm>

std::map<QString, ChartSelection> ChartSelectionsBuilder::build() const
{
    using G = ChartSelection::Gesture;
    using D = ChartSelection::Device;
    using S = ChartSelection::Selects;
    // The two touch selections share these three gestures, while the mouse ones react only to
    // hover.
    const std::vector<G> touchGestures { G::ScaleUpdate, G::TapDown, G::LongPressMove };
    return {
        { QStringLiteral("tooltipMouse"), { { G::Hover }, D::Mouse, S::NearestPoint } },
        { QStringLiteral("groupMouse"), { { G::Hover }, D::Mouse, S::SameName } },
        { QStringLiteral("tooltipTouch"), { touchGestures, D::Touch, S::NearestPoint } },
        { QStringLiteral("groupTouch"), { touchGestures, D::Touch, S::SameName } },
    };
}

std::vector<QString> ChartSelectionsBuilder::triggered(ChartSelection::Gesture gesture, ChartSelection::Device device)
{
    std::vector<QString> names;
    // The map is rebuilt on every call. A std::map iterates in name order, so a mouse hover yields
    // groupMouse, then tooltipMouse.
    for (const auto &[name, selection] : ChartSelectionsBuilder().build()) {
        if (selection.device == device && std::ranges::find(selection.gestures, gesture) != selection.gestures.end())
            names.push_back(name);
    }
    return names;
}

bool ChartSelectionsBuilder::isTooltipSelection(const QString &name)
{
    // Only the name's prefix decides; the Selects value is not consulted here.
    return name.startsWith(QLatin1String("tooltip"));
}

bool ChartSelectionsBuilder::isGroupSelection(const QString &name)
{
    return name.startsWith(QLatin1String("group"));
}
