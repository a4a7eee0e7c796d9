#pragma once

#include "host/windows/win32_types.h"

#include <optional>

// The few Windows calls the window classes make, behind one interface: the program uses the real
// system (win32_api_windows.cpp); the unit tests install a simulation of it.
class Win32Api
{
public:
    virtual ~Win32Api() = default;

    // The program's window class: arrow cursor, icon 101, redraw on resize, no brush, no menu.
    virtual void registerWindowClass(const wchar_t *className, WNDPROC procedure) = 0;
    virtual void unregisterWindowClass(const wchar_t *className) = 0;
    // A hidden WS_OVERLAPPEDWINDOW top-level window of the program's module; null when it fails.
    virtual HWND createWindow(const wchar_t *className, const wchar_t *title, RECT frame, void *creationParameter) = 0;
    virtual void destroyWindow(HWND window) = 0;
    virtual LRESULT defaultProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;

    virtual void setUserData(HWND window, void *data) = 0;
    virtual void *userData(HWND window) = 0;
    // Scales the non-client area with the DPI where the system offers it (skipped elsewhere).
    virtual void enableNonClientDpiScaling(HWND window) = 0;
    // The DPI of the monitor nearest to a point.
    virtual unsigned dpiNear(POINT point) = 0;

    // ShowWindow(SW_SHOWNORMAL); true when the window was visible before.
    virtual bool showNormal(HWND window) = 0;
    virtual void setParent(HWND child, HWND parent) = 0;
    virtual void moveWindow(HWND window, RECT frame) = 0;
    virtual void setFocus(HWND window) = 0;
    virtual RECT clientRect(HWND window) = 0;
    // SetWindowPos without changing the Z order or activating.
    virtual void setWindowFrame(HWND window, RECT frame) = 0;
    virtual void postQuitMessage(int exitCode) = 0;

    // "AppsUseLightTheme" of the current user as a 32-bit number; none when it cannot be read.
    virtual std::optional<DWORD> appsUseLightTheme() = 0;
    virtual void setImmersiveDarkMode(HWND window, bool dark) = 0;
};

// The process's Windows: the real system in the program, a test's simulation while one is installed.
Win32Api &win32();
// Installs an implementation (null restores the default); for tests.
void setWin32Api(Win32Api *api);
