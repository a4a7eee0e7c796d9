#pragma once

#include "host/windows/engine.h"

#include <span>
#include <string_view>

struct HostPlugin {
    PluginRole role;
    std::string_view registrationName;
    // False for a plugin whose registrar is fetched but that registers nothing.
    bool registers;
};

// The platform plugins in the order the engine receives them.
std::span<const HostPlugin> HostPlugins();

void RegisterHostPlugins(Engine &engine);
