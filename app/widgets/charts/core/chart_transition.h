#pragma once

#include <QPainterPath>
#include <optional>
#include <vector>

// The in-between pictures of the charts' animations: values on their way from an old list to a new one
// (a change), and a line drawn up to a point (an entrance from the left).
namespace ChartTransition
{

// Each value `progress` (0 to 1) of the way from its old value at the same place to its new one. A
// value without an old one, or an old or new value that is absent, shows the new value at once.
std::vector<std::optional<double>> between(
    const std::vector<std::optional<double>> &from, const std::vector<std::optional<double>> &to, double progress);

// The part of a path left of `x`: a straight segment that crosses it ends where it crosses; curves are
// kept whole up to the last element left of it.
QPainterPath cutAtX(const QPainterPath &path, double x);

} // namespace ChartTransition
