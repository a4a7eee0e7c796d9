#pragma once

// The window-frame kit's function table, exported from the program by WindowFrameKitGetApi. The app's
// window-frame layer looks the getter up in the running program and calls the table directly; the
// table is static data and lives as long as the process.
#ifdef _WIN32
#include <windows.h>

extern "C" {
struct WindowFrameKitPrivateApi {
    BOOL (*isLoaded)();
    HWND (*windowHandle)();
    // Lets the window be shown; a show asked for earlier happens now.
    void (*allowShow)();
    void (*setMinimumSize)(int width, int height);
    void (*setMaximumSize)(int width, int height);
    // The band cut off each edge while the window is maximised, in physical pixels.
    void (*setMaximizedBorderCut)(int pixels);
    BOOL (*hasPerMonitorDpi)();
};

struct WindowFrameKitApi {
    // Starts moving the window with the mouse (call on a button press).
    void (*startDrag)();
    WindowFrameKitPrivateApi privateApi;
};

using WindowFrameKitGetApiFunction = const WindowFrameKitApi *(*)();
}

inline constexpr char WindowFrameKitGetApiName[] = "WindowFrameKitGetApi";
#endif
