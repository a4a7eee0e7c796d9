/*
 * Multiplies each value by dpi / 96 and truncates toward zero: at 144 DPI, 5 becomes int(7.5) = 7.
 */
#include "host/windows/dpi_scaling.h"

ScaledFrame ScaleForDpi(POINT origin, int width, int height, unsigned dpi)
{
    const double scale = static_cast<double>(dpi) / kDefaultDpi;
    const auto scaled = [scale](double value) { return static_cast<int>(value * scale); };
    return { scaled(origin.x), scaled(origin.y), scaled(width), scaled(height) };
}
