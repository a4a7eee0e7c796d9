#pragma once

#include <nlohmann/json.hpp>

// The wire format: key order is kept (readers depend on the server's order and every writer has a fixed
// one) and 12 stays distinct from 12.0.
using Json = nlohmann::ordered_json;
