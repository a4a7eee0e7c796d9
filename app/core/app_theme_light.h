#pragma once

#include "app/core/theme_data.h"

// The light theme: complete, installed as the normal theme, never shown while dark mode is forced.
class AppThemeLight
{
public:
    // Builds a new theme on each call.
    ThemeData appThemeLight() const;
};
