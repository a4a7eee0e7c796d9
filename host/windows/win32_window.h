#pragma once

#include "host/windows/win32_types.h"

#include <optional>
#include <string>

// The class name of the program's top-level window; the window-frame kit recognises the window by it.
inline constexpr wchar_t HostWindowClassName[] = L"ORVANTIS_HOST_WINDOW";

// Whether the title bar is dark for the user's "AppsUseLightTheme" value: dark exactly when it is 0;
// none (leave the title bar alone) when the value could not be read.
std::optional<bool> DarkTitleBarFor(std::optional<DWORD> appsUseLightTheme);

struct WindowSize {
    int width;
    int height;
};

// A DPI-aware top-level window that follows the user's app theme in its title bar and keeps one child
// window filling its client area. The window class is registered by the first Open and unregistered
// once the last object is gone and its window closed.
class Win32Window
{
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the (hidden) window; origin and size are logical pixels, scaled by the monitor's DPI.
    bool Open(const std::wstring &title, POINT origin, WindowSize size);
    void Close();
    // Shows the window normally; true when it was visible before.
    bool Show();
    void EmbedChild(HWND child);
    void SetQuitWhenClosed(bool quitWhenClosed);
    RECT ClientRect() const;
    HWND window() const { return m_window; }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static void UpdateWindowTheme(HWND window);
    // Window objects alive in the process.
    static int liveWindowCount();

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // The window exists; false when it is not usable (Open then fails).
    virtual bool OnOpened();
    // The window is closing; runs on every Close, so it must be safe at any time and more than once.
    virtual void OnClosing();

private:
    bool m_quitWhenClosed = false;
    HWND m_window = nullptr;
    HWND m_child = nullptr;
};
