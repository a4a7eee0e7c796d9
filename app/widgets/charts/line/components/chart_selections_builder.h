#pragma once

#include <QString>
#include <map>
#include <vector>

// The point selections of the grammar charts: which gesture on which device selects what. The charts
// ask it which selections an input triggers: tooltip selections show the tooltip and crosshair, group
// selections dim every series but the selected one.
struct ChartSelection {
    enum class Gesture { Hover, ScaleUpdate, TapDown, LongPressMove };
    enum class Device { Mouse, Touch };
    enum class Selects { NearestPoint, SameName };
    std::vector<Gesture> gestures;
    Device device;
    Selects selects;
};

class ChartSelectionsBuilder
{
public:
    std::map<QString, ChartSelection> build() const;
    // The names of the selections that a gesture on a device triggers.
    static std::vector<QString> triggered(ChartSelection::Gesture gesture, ChartSelection::Device device);
    static bool isTooltipSelection(const QString &name);
    static bool isGroupSelection(const QString &name);
};
