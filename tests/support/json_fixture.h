#pragma once

#include "app/core/json.h"

#include <string>

// A JSON file below tests/fixtures, as a server would send it.
Json loadJsonFixture(const std::string &relativePath);
