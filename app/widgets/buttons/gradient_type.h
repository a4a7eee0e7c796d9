#pragma once

#include "app/core/theme_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <array>

// The three fills of the app's main buttons and gradient labels.
namespace GradientTypes
{
Q_NAMESPACE
QML_NAMED_ELEMENT(GradientType)

enum class GradientType { Primary, Secondary, Tertiary };
Q_ENUM_NS(GradientType)

// Left to right, at the stops below.
std::array<Argb, 3> gradientColors(GradientType type);
inline constexpr std::array<double, 3> gradientStops { 0.0, 0.54, 1.0 };
} // namespace GradientTypes

using GradientTypes::GradientType;
