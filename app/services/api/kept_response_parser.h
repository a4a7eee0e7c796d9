#pragma once

#include <cstddef>

// How large an answer the buffers that readApiResponseBytes keeps between readings fit now. Larger
// answers get buffers of their own, freed after the reading, so this stays below half a megabyte.
size_t keptResponseParserCapacity();
