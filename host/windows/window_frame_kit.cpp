/*
 * Watches window creation on the thread that runs the program's static initialisers, using a CBT
 * hook. It subclasses the first host top-level window created with a creation parameter and the
 * first engine view window. The replacement procedures hold back showing until allowShow, remove
 * the system frame and hit-test the resize edges for the custom frame, and apply the size limits.
 * They restore the original procedures on WM_NCDESTROY. All of this shares one KitState. Flags are
 * read as messages arrive, but centring happens only at creation, so the flags must be configured
 * before the window is created to get it. The exported function table is how the app reaches drag,
 * showing and limits.
 */
#include "host/windows/window_frame_kit.h"

#include "host/windows/engine.h"
#include "host/windows/win32_window.h"
#include "host/windows/window_frame_kit_api.h"

#include <cwchar>
#include <utility>
#include <windowsx.h>

namespace
{
// The width of the band along the edges that resizes the window, at 96 DPI.
constexpr int kResizeBorder = 8;

// windowProcedure and viewProcedure hold the procedures that were replaced, which every unhandled
// message and WM_NCDESTROY pass on to. A size limit applies only when its width is positive.
struct KitState {
    unsigned flags = 0;
    HWND window = nullptr;
    WNDPROC windowProcedure = nullptr;
    HWND view = nullptr;
    WNDPROC viewProcedure = nullptr;
    bool showAllowed = false;
    bool showPending = false;
    SIZE minimumSize {};
    SIZE maximumSize {};
    int maximizedBorderCut = 0;
};

KitState kit;

bool hasFlag(unsigned flag)
{
    return (kit.flags & flag) != 0;
}

// Which edge or corner of the top-level window a screen point lies on; HTCLIENT inside.
LRESULT edgeAt(POINT screenPoint)
{
    RECT frame {};
    GetWindowRect(kit.window, &frame);
    // The band scales with the window's DPI: at 144 DPI, MulDiv(8, 144, 96) gives 12 pixels.
    const int border = MulDiv(kResizeBorder, GetDpiForWindow(kit.window), USER_DEFAULT_SCREEN_DPI);
    const bool left = screenPoint.x < frame.left + border;
    const bool right = screenPoint.x >= frame.right - border;
    const bool top = screenPoint.y < frame.top + border;
    const bool bottom = screenPoint.y >= frame.bottom - border;
    // A maximised window offers no resize edges, so every point counts as client.
    if (IsZoomed(kit.window))
        return HTCLIENT;
    // Corners take precedence over edges: a point within the band of both the top and the left
    // gives HTTOPLEFT.
    if (top)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    return HTCLIENT;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        // Strips the show from any position change until allowShow, and remembers that one was
        // asked for so allowShow can replay it.
        if (hasFlag(WindowFrameHiddenAtStartup) && !kit.showAllowed) {
            auto *position = reinterpret_cast<WINDOWPOS *>(lparam);
            if (position->flags & SWP_SHOWWINDOW) {
                position->flags &= ~SWP_SHOWWINDOW;
                kit.showPending = true;
            }
        }
        break;
    case WM_NCCALCSIZE:
        if (hasFlag(WindowFrameCustomFrame)) {
            // The client area covers the whole window (asked with FALSE while the window is created);
            // a maximised window reaches past the monitor by its border, which the cut takes back.
            RECT &client
                = wparam ? reinterpret_cast<NCCALCSIZE_PARAMS *>(lparam)->rgrc[0] : *reinterpret_cast<RECT *>(lparam);
            if (IsZoomed(window))
                InflateRect(&client, -kit.maximizedBorderCut, -kit.maximizedBorderCut);
            return 0;
        }
        break;
    case WM_NCHITTEST:
        if (hasFlag(WindowFrameCustomFrame))
            return edgeAt(POINT { GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam) });
        break;
    case WM_GETMINMAXINFO: {
        auto *limits = reinterpret_cast<MINMAXINFO *>(lparam);
        if (kit.minimumSize.cx > 0)
            limits->ptMinTrackSize = POINT { kit.minimumSize.cx, kit.minimumSize.cy };
        if (kit.maximumSize.cx > 0)
            limits->ptMaxTrackSize = POINT { kit.maximumSize.cx, kit.maximumSize.cy };
        // Returning here skips the original procedure's handling of this message; fields with no
        // limit set keep the values the system filled in.
        return 0;
    }
    case WM_NCDESTROY: {
        // The original procedure is copied out before being restored. Clearing kit.window lets the
        // creation hook take over the next host window and makes startDrag do nothing meanwhile.
        const WNDPROC original = kit.windowProcedure;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        kit.window = nullptr;
        return CallWindowProcW(original, window, message, wparam, lparam);
    }
    default:
        break;
    }
    return CallWindowProcW(kit.windowProcedure, window, message, wparam, lparam);
}

LRESULT CALLBACK viewProcedure(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The view covers the whole window: along the edges it lets the pointer through to the frame.
    if (message == WM_NCHITTEST && kit.window && hasFlag(WindowFrameCustomFrame)
        && edgeAt(POINT { GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam) }) != HTCLIENT)
        return HTTRANSPARENT;
    if (message == WM_NCDESTROY) {
        const WNDPROC original = kit.viewProcedure;
        SetWindowLongPtrW(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        kit.view = nullptr;
        return CallWindowProcW(original, view, message, wparam, lparam);
    }
    return CallWindowProcW(kit.viewProcedure, view, message, wparam, lparam);
}

WNDPROC subclass(HWND window, WNDPROC procedure)
{
    // Returns the previous procedure, which the caller keeps for chaining and restoring.
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Centres a window being created in the work area of the monitor under the mouse pointer.
void centreUnderPointer(CREATESTRUCTW &creation)
{
    POINT pointer {};
    GetCursorPos(&pointer);
    MONITORINFO monitor {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT &work = monitor.rcWork;
    // With a work area from 0 to 1920 and a width of 800, x is 0 + (1920 - 800) / 2 = 560.
    creation.x = work.left + (work.right - work.left - creation.cx) / 2;
    creation.y = work.top + (work.bottom - work.top - creation.cy) / 2;
}

LRESULT CALLBACK creationHook(int code, WPARAM wparam, LPARAM lparam)
{
    if (code == HCBT_CREATEWND) {
        auto *window = reinterpret_cast<HWND>(wparam);
        auto &creation = *reinterpret_cast<CBT_CREATEWNDW *>(lparam)->lpcs;
        // A class name longer than the buffer is truncated, and it then matches neither name.
        wchar_t className[256] {};
        GetClassNameW(window, className, 256);
        // Only one top-level window is taken at a time. A non-null creation parameter picks out
        // windows opened by Win32Window::Open, which passes the object pointer.
        if (!kit.window && creation.lpCreateParams && wcscmp(className, HostWindowClassName) == 0) {
            kit.window = window;
            kit.windowProcedure = subclass(window, windowProcedure);
            if (hasFlag(WindowFrameCustomFrame))
                centreUnderPointer(creation);
        } else if (!kit.view && wcscmp(className, EngineViewClassName()) == 0) {
            kit.view = window;
            kit.viewProcedure = subclass(window, viewProcedure);
        }
    }
    // Passes the notification on to any other hooks in the chain.
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The kit's own initializer: hooks window creation on the thread that starts the program.
const HHOOK creationHookHandle = SetWindowsHookExW(WH_CBT, creationHook, nullptr, GetCurrentThreadId());

void startDrag()
{
    if (!kit.window)
        return;
    // Releasing capture and then sending a caption press starts the system's move loop, which
    // follows the mouse while the button stays down.
    ReleaseCapture();
    SendMessageW(kit.window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

BOOL isLoaded()
{
    // Reports whether the creation hook was installed.
    return creationHookHandle != nullptr;
}

HWND windowHandle()
{
    return kit.window;
}

void allowShow()
{
    kit.showAllowed = true;
    // The exchange clears the pending flag, so a later allowShow does not show the window a second
    // time.
    if (kit.window && std::exchange(kit.showPending, false))
        ShowWindow(kit.window, SW_SHOWNORMAL);
}

void setMinimumSize(int width, int height)
{
    kit.minimumSize = SIZE { width, height };
}

void setMaximumSize(int width, int height)
{
    kit.maximumSize = SIZE { width, height };
}

void setMaximizedBorderCut(int pixels)
{
    kit.maximizedBorderCut = pixels;
}

BOOL hasPerMonitorDpi()
{
    // Tests whether user32 exports the per-monitor DPI query.
    return GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow") != nullptr;
}

// Aggregate initialisation, so the order must follow the fields of WindowFrameKitApi and
// WindowFrameKitPrivateApi.
constexpr WindowFrameKitApi kitApi {
    startDrag,
    { isLoaded, windowHandle, allowShow, setMinimumSize, setMaximumSize, setMaximizedBorderCut, hasPerMonitorDpi },
};
} // namespace

void WindowFrameKitConfigure(unsigned flags)
{
    kit.flags = flags;
}

// C linkage keeps the name unmangled, so GetProcAddress finds it under WindowFrameKitGetApiName.
extern "C" __declspec(dllexport) const WindowFrameKitApi *WindowFrameKitGetApi()
{
    return &kitApi;
}
