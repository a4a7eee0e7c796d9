#pragma once

#include "app/core/theme_data.h"

// The theme every screen is drawn with (dark mode is always in force).
class AppThemeDark
{
public:
    // Builds a new theme on each call.
    ThemeData appThemeDark() const;
};
