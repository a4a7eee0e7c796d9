#pragma once

#include "host/windows/win32_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The UI engine's Windows library as the host sees it. The program links one engine: the stub engine
// of the Wine tests here; the unit tests link a simulation.

// What the engine starts: its files and the app library (paths relative to the executable's folder),
// the app's entry point (empty: the default one) and its arguments as UTF-8 texts.
struct ProjectSettings {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    std::string entrypoint;
    std::vector<std::string> entrypointArguments;
    // Further engine options; 0 selects the engine's default.
    std::int32_t uiThreadPolicy = 0;
    std::int32_t gpuPreference = 0;
};

// The engine's handle for one plugin's registration.
struct PluginRegistrar;

class Engine
{
public:
    virtual ~Engine() = default;
    virtual PluginRegistrar *pluginRegistrar(std::string_view pluginName) = 0;
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    virtual void reloadSystemFonts() = 0;
};

class EngineView
{
public:
    virtual ~EngineView() = default;
    virtual HWND nativeWindow() const = 0;
    virtual void forceRedraw() = 0;
};

// Owns the engine and its view; destroying it shuts both down.
class ViewController
{
public:
    virtual ~ViewController() = default;
    // Either may be missing when creation failed.
    virtual Engine *engine() = 0;
    virtual EngineView *view() = 0;
    // Offers a top-level window message to the engine and its plugins; a result when they handled it.
    virtual std::optional<LRESULT> handleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
};

// The class of the engine's view window (the window-frame kit takes it over).
const wchar_t *EngineViewClassName();
// Points the engine's own output streams at the console the host has just attached.
void EngineResyncOutputStreams();

std::unique_ptr<ViewController> CreateViewController(int width, int height, const ProjectSettings &project);

// The plugins the host registers, by role; the engine build supplies their registration.
enum class PluginRole {
    WindowFrame,
    Connectivity,
    FileDialogs,
    FirebaseAuth,
    FirebaseCore,
    WindowEffects,
    DisplayInfo,
    CrashReport,
    Share,
    LinkOpening,
    WindowControl,
};
void RegisterPlugin(PluginRole role, PluginRegistrar *registrar);
