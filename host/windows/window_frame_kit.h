#pragma once

// The window-frame kit draws the main window's frame and decides when it may first appear. Its
// initializer hooks window creation on the UI thread and takes over the messages of the program's
// top-level window (class HostWindowClassName, created with a creation parameter) and of the engine's
// view window.
enum WindowFrameKitFlag : unsigned {
    // No system frame: the app draws its own; the window opens centred on the monitor under the mouse.
    WindowFrameCustomFrame = 1,
    // Every request to show the window waits until the app allows it through the function table.
    WindowFrameHiddenAtStartup = 2,
};

void WindowFrameKitConfigure(unsigned flags);
