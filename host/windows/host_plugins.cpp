/*
 * Holds the fixed table of platform plugins and registers them with an engine. RegisterHostPlugins
 * walks the table in order, asks the engine for each entry's registrar by its name, and passes
 * that registrar to RegisterPlugin only when the entry's registers flag is set. HostPlugins
 * exposes the same table, in the same order, to other callers.
 */
#include "host/windows/host_plugins.h"

#include <array>

namespace
{
constexpr std::array plugins {
    HostPlugin { PluginRole::WindowFrame, "WindowFrameKitPlugin", true },
    HostPlugin { PluginRole::Connectivity, "ConnectivityPlugin", true },
    HostPlugin { PluginRole::FileDialogs, "FileDialogsPlugin", true },
    HostPlugin { PluginRole::FirebaseAuth, "FirebaseAuthPlugin", true },
    HostPlugin { PluginRole::FirebaseCore, "FirebaseCorePlugin", true },
    HostPlugin { PluginRole::WindowEffects, "WindowEffectsPlugin", true },
    HostPlugin { PluginRole::DisplayInfo, "DisplayInfoPlugin", true },
    // Crash reports are sent by the app itself; its registrar is taken and left unused.
    HostPlugin { PluginRole::CrashReport, "CrashReportPlugin", false },
    HostPlugin { PluginRole::Share, "SharePlugin", true },
    HostPlugin { PluginRole::LinkOpening, "LinkOpeningPlugin", true },
    HostPlugin { PluginRole::WindowControl, "WindowControlPlugin", true },
};
} // namespace

std::span<const HostPlugin> HostPlugins()
{
    return plugins;
}

void RegisterHostPlugins(Engine &engine)
{
    for (const auto &plugin : plugins) {
        // The registrar is fetched for every entry, including one that registers nothing, so the
        // engine is asked for all eleven names in table order.
        auto *registrar = engine.pluginRegistrar(plugin.registrationName);
        if (plugin.registers)
            RegisterPlugin(plugin.role, registrar);
    }
}
