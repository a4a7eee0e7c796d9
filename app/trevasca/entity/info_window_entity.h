#pragma once

#include <cstddef>

namespace Trevasca
{

// The record the info window shows and on which side: at the left when the
// selected candle stands in the right half of the chart.
struct InfoWindowEntity {
    size_t index = 0; // of the record in the chart's list
    bool isLeft = false;
    friend bool operator==(const InfoWindowEntity &, const InfoWindowEntity &) = default;
};

} // namespace Trevasca
