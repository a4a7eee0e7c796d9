/*
 * Builds the chart colour list on the first call and returns that same vector on every later call.
 */
#include "app/core/app_constants.h"

const std::vector<Argb> &AppConstants::graphColors()
{
    // Nineteen entries, so indexes run from 0 to 18; a caller picking by index must keep within
    // that.
    static const std::vector<Argb> colors {
        0xFFC5EE43,
        0xFFD67CF5,
        0xFF00BBF9,
        0xFFFF6464,
        0xFFFFD6A5,
        0xFF00F5D4,
        0xFFCC85EA,
        0xFFFEE440,
        0xFF9B5DE5,
        0xFFEEFC8E,
        0xFFD44989,
        0xFFA2D2FF,
        0xFFFFAFCC,
        0xFFFFC8DD,
        0xFFF15BB5,
        0xFF70E000,
        0xFFCCFF33,
        0xFFFFADAD,
        0xFF9BF6FF,
    };
    return colors;
}
