/*
 * Runs the program's top-level window over the Win32Api from win32(). Open registers the shared
 * window class when needed, scales the requested frame for the monitor's DPI, and creates the
 * window with the object itself as the creation parameter. WindowProcedure binds the handle to
 * that object on WM_NCCREATE and sends every later message to the virtual HandleMessage. A
 * process-wide count of live objects decides when Close unregisters the class. WM_DESTROY runs
 * Close again and may post the quit message, and the embedded child is resized to fill the client
 * area and focused on activation.
 */
#include "host/windows/win32_window.h"

#include "host/windows/dpi_scaling.h"
#include "host/windows/win32_api.h"

#include <utility>

namespace
{
// Counts Win32Window objects between construction and destruction, whether or not their windows
// are open.
int liveWindows = 0;

// Created on first use and never freed: whether the window class is registered.
struct WindowClassRegistry {
    bool registered = false;

    static WindowClassRegistry &get()
    {
        static auto *registry = new WindowClassRegistry;
        return *registry;
    }
};

// Turns a client rectangle into one at the origin with the same size: {10, 20, 110, 70} becomes
// {0, 0, 100, 50}.
RECT fillingRect(RECT client)
{
    return { 0, 0, client.right - client.left, client.bottom - client.top };
}
} // namespace

std::optional<bool> DarkTitleBarFor(std::optional<DWORD> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

Win32Window::Win32Window()
{
    ++liveWindows;
}

Win32Window::~Win32Window()
{
    --liveWindows;
    // This runs inside the base destructor, so the OnClosing call made here is Win32Window's own,
    // never a subclass override.
    Close();
}

int Win32Window::liveWindowCount()
{
    return liveWindows;
}

bool Win32Window::Open(const std::wstring &title, POINT origin, WindowSize size)
{
    // Reopening first destroys any window the object already holds.
    Close();
    auto &registry = WindowClassRegistry::get();
    if (!registry.registered) {
        win32().registerWindowClass(HostWindowClassName, WindowProcedure);
        registry.registered = true;
    }
    // The DPI comes from the monitor nearest the requested origin.
    const auto frame = ScaleForDpi(origin, size.width, size.height, win32().dpiNear(origin));
    const RECT rect { frame.x, frame.y, frame.x + frame.width, frame.y + frame.height };
    // WM_NCCREATE sets m_window while CreateWindowExW is still running, so m_window already holds
    // the new handle when this call returns.
    if (!win32().createWindow(HostWindowClassName, title.c_str(), rect, this))
        return false;
    UpdateWindowTheme(m_window);
    // The window already exists at this point; OnOpened's answer only becomes the result of Open.
    return OnOpened();
}

void Win32Window::Close()
{
    OnClosing();
    if (m_window) {
        // Clear first: the destruction sends WM_DESTROY, which closes again.
        win32().destroyWindow(std::exchange(m_window, nullptr));
    }
    // The class stays registered while any object lives. It is unregistered only by a Close that
    // runs after the count has reached zero, which is the destructor of the last object.
    if (liveWindows == 0) {
        win32().unregisterWindowClass(HostWindowClassName);
        WindowClassRegistry::get().registered = false;
    }
}

bool Win32Window::Show()
{
    return win32().showNormal(m_window);
}

// Needs an open window. The child is reparented, sized to the client area in client coordinates
// and given focus.
void Win32Window::EmbedChild(HWND child)
{
    m_child = child;
    win32().setParent(child, m_window);
    win32().moveWindow(child, fillingRect(ClientRect()));
    win32().setFocus(child);
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed)
{
    m_quitWhenClosed = quitWhenClosed;
}

RECT Win32Window::ClientRect() const
{
    return win32().clientRect(m_window);
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        // lpCreateParams holds the object pointer that Open passed to createWindow.
        auto *self = static_cast<Win32Window *>(reinterpret_cast<CREATESTRUCTW *>(lparam)->lpCreateParams);
        win32().setUserData(window, self);
        win32().enableNonClientDpiScaling(window);
        self->m_window = window;
        return win32().defaultProcedure(window, message, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE find no user data and go to the default procedure.
    if (auto *self = static_cast<Win32Window *>(win32().userData(window)))
        return self->HandleMessage(window, message, wparam, lparam);
    return win32().defaultProcedure(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // The handle is cleared before Close, so Close does not destroy a window that is already
        // being destroyed.
        m_window = nullptr;
        Close();
        if (m_quitWhenClosed)
            win32().postQuitMessage(0);
        return 0;
    case WM_DPICHANGED:
        // For WM_DPICHANGED, lparam points to the system's suggested frame for the new DPI.
        win32().setWindowFrame(window, *reinterpret_cast<const RECT *>(lparam));
        return 0;
    case WM_SIZE:
        if (m_child)
            win32().moveWindow(m_child, fillingRect(ClientRect()));
        return 0;
    case WM_ACTIVATE:
        if (m_child)
            win32().setFocus(m_child);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        UpdateWindowTheme(window);
        return 0;
    default:
        // The message's own window: after WM_DESTROY the object holds none, and WM_NCDESTROY follows.
        return win32().defaultProcedure(window, message, wparam, lparam);
    }
}

bool Win32Window::OnOpened()
{
    return true;
}

void Win32Window::OnClosing() { }

// Called once on Open and again whenever DWM reports a colourization change. An unreadable setting
// leaves the title bar untouched.
void Win32Window::UpdateWindowTheme(HWND window)
{
    if (const auto dark = DarkTitleBarFor(win32().appsUseLightTheme()))
        win32().setImmersiveDarkMode(window, *dark);
}
