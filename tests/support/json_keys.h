#pragma once

#include "app/core/json.h"

#include <string>
#include <vector>

// The keys of a JSON object in their order, for checking a writer's key order.
inline std::vector<std::string> jsonKeys(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &item : object.items())
        keys.push_back(item.key());
    return keys;
}
