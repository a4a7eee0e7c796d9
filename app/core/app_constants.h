#pragma once

#include "app/core/theme_data.h"

#include <vector>

struct AppConstants {
    // The chart colours that series and pie sections take by index; one list for the process.
    static const std::vector<Argb> &graphColors();
};
