#pragma once

#include "host/windows/win32_types.h"

// The Windows default: 96 DPI is a scale of 1.
constexpr unsigned kDefaultDpi = 96;

struct ScaledFrame {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const ScaledFrame &) const = default;
};

// Origin and size in logical pixels to physical pixels at a DPI, each truncated toward zero.
ScaledFrame ScaleForDpi(POINT origin, int width, int height, unsigned dpi);
