/*
 * Returns three ARGB colours per gradient type. Tertiary repeats one colour, so its gradient is
 * flat. Primary, like any value outside the listed cases, falls through to the final return.
 */
#include "app/widgets/buttons/gradient_type.h"

namespace GradientTypes
{

std::array<Argb, 3> gradientColors(GradientType type)
{
    switch (type) {
    case GradientType::Secondary:
        return { 0xFFC5EE43, 0xFFEEFC8E, 0xFFAFD995 };
    case GradientType::Tertiary:
        return { 0xFF3A3A3A, 0xFF3A3A3A, 0xFF3A3A3A };
    case GradientType::Primary:
        break;
    }
    return { 0xFFD44989, 0xFFCB51AC, 0xFFBE5DE3 };
}

} // namespace GradientTypes
