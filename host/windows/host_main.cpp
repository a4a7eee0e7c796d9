#include "host/windows/host_main.h"

#include "host/windows/engine.h"
#include "host/windows/host_window.h"
#include "host/windows/utf16_text.h"
#include "host/windows/window_frame_kit.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <objbase.h>
#include <shellapi.h>

namespace
{
// The kit draws the frame and keeps the window hidden until the app allows it to be shown. Runs
// before HostMain, as a static initializer of the program.
void ConfigureWindowFrame()
{
    WindowFrameKitConfigure(WindowFrameCustomFrame | WindowFrameHiddenAtStartup);
}

const bool windowFrameConfigured = (ConfigureWindowFrame(), true);

// Paths inside the "data" folder beside the executable, resolved there by the engine.
ProjectSettings dataProject()
{
    ProjectSettings project;
    project.assetsPath = L"data\\engine_assets";
    project.icuDataPath = L"data\\icudtl.dat";
    project.appLibraryPath = L"data\\app.so";
    return project;
}
} // namespace

void AttachHostConsole()
{
    if (!AllocConsole())
        return;
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    EngineResyncOutputStreams();
}

std::vector<std::string> CommandLineArgumentsUtf8()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return {};
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i)
        utf8.push_back(Utf16ToUtf8(arguments[i]));
    LocalFree(arguments);
    return utf8;
}

// Reads the command line itself, and shows the window normally whatever the show command.
int HostMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    // Started from a console, write to it; started otherwise, only a debugger gets a console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachHostConsole();

    // Only a successful initialisation is balanced: CoUninitialize after a failure would release an
    // apartment that someone else set up.
    const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));

    ProjectSettings project = dataProject();
    project.entrypointArguments = CommandLineArgumentsUtf8();

    auto window = std::make_unique<HostWindow>(project);
    if (!window->Open(L"Orvantis", POINT { 10, 10 }, WindowSize { 1280, 720 }))
        return 1;
    window->SetQuitWhenClosed(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    if (comReady)
        CoUninitialize();
    return 0;
}

int APIENTRY wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t *commandLine, int showCommand)
{
    return HostMain(instance, previous, commandLine, showCommand);
}
