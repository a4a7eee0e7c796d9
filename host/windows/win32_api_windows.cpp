/*
 * Implements the Win32Api interface by calling user32, shcore, DWM and the registry directly.
 * systemWin32Api hands out one process-wide instance, built on its first call and kept until exit.
 * Window code takes frames as left/top/right/bottom rectangles, and these methods convert them to
 * the origin-plus-size form the Win32 calls expect. The methods keep no state of their own; each
 * one forwards to the system, and most ignore the result.
 */
#include "host/windows/win32_api.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

namespace
{
// Icon group 101 of the program's resources.
constexpr int kAppIcon = 101;
// DWMWA_USE_IMMERSIVE_DARK_MODE, missing from older SDK headers.
constexpr DWORD kImmersiveDarkMode = 20;

// Stateless, so the single instance returned by systemWin32Api can serve every window.
class SystemWin32Api final : public Win32Api
{
public:
    void registerWindowClass(const wchar_t *className, WNDPROC procedure) override
    {
        WNDCLASSW windowClass {};
        // CS_HREDRAW and CS_VREDRAW repaint the whole client area whenever the width or height
        // changes.
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        // The icon comes from the running executable's resources, since hInstance is the module
        // that started the process.
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kAppIcon));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
    }

    void unregisterWindowClass(const wchar_t *className) override { UnregisterClassW(className, nullptr); }

    // Creates a top-level, initially hidden window, because the style has no WS_VISIBLE.
    // creationParameter reaches the window procedure as lpCreateParams in WM_NCCREATE.
    HWND createWindow(const wchar_t *className, const wchar_t *title, RECT frame, void *creationParameter) override
    {
        // Converts the frame to origin and size: {100, 50, 900, 650} becomes position (100, 50)
        // with size 800 x 600.
        return CreateWindowExW(0,
            className,
            title,
            WS_OVERLAPPEDWINDOW,
            frame.left,
            frame.top,
            frame.right - frame.left,
            frame.bottom - frame.top,
            nullptr,
            nullptr,
            GetModuleHandleW(nullptr),
            creationParameter);
    }

    void destroyWindow(HWND window) override { DestroyWindow(window); }

    LRESULT defaultProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override
    {
        return DefWindowProcW(window, message, wparam, lparam);
    }

    void setUserData(HWND window, void *data) override
    {
        // Stores the pointer in the window's GWLP_USERDATA slot, which userData reads back. The
        // slot reads as zero until it is set.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
    }

    void *userData(HWND window) override { return reinterpret_cast<void *>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

    void enableNonClientDpiScaling(HWND window) override
    {
        // Looked up: systems before Windows 10 1607 lack it.
        HMODULE user32 = LoadLibraryW(L"User32.dll");
        if (!user32)
            return;
        using EnableScaling = BOOL(WINAPI *)(HWND);
        // When GetProcAddress finds no such export, the pointer is null and the window keeps the
        // system's default non-client scaling.
        if (auto enable = reinterpret_cast<EnableScaling>(
                reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling"))))
            enable(window);
        FreeLibrary(user32);
    }

    unsigned dpiNear(POINT point) override
    {
        UINT dpiX = 0;
        UINT dpiY = 0;
        HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
        // Asks the monitor nearest the point, so a point outside every monitor still gets an
        // answer. A failed query or a zero DPI falls back to 96, so callers never see 0.
        if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
            return USER_DEFAULT_SCREEN_DPI;
        return dpiX;
    }

    // ShowWindow's result reports the earlier visibility, not whether the call succeeded.
    bool showNormal(HWND window) override { return ShowWindow(window, SW_SHOWNORMAL); }
    void setParent(HWND child, HWND parent) override { SetParent(child, parent); }

    void moveWindow(HWND window, RECT frame) override
    {
        // The final TRUE repaints the window at its new place.
        MoveWindow(window, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    }

    void setFocus(HWND window) override { SetFocus(window); }

    RECT clientRect(HWND window) override
    {
        RECT rect {};
        GetClientRect(window, &rect);
        return rect;
    }

    void setWindowFrame(HWND window, RECT frame) override
    {
        // Moves and resizes the window without changing its stacking order or activating it.
        SetWindowPos(window,
            nullptr,
            frame.left,
            frame.top,
            frame.right - frame.left,
            frame.bottom - frame.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void postQuitMessage(int exitCode) override { PostQuitMessage(exitCode); }

    std::optional<DWORD> appsUseLightTheme() override
    {
        DWORD value = 0;
        DWORD size = sizeof(value);
        // RRF_RT_REG_DWORD accepts only a DWORD value. A missing key, missing value or other type
        // gives an error, and the caller then receives no value.
        if (RegGetValueW(HKEY_CURRENT_USER,
                L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                L"AppsUseLightTheme",
                RRF_RT_REG_DWORD,
                nullptr,
                &value,
                &size)
            != ERROR_SUCCESS)
            return std::nullopt;
        return value;
    }

    void setImmersiveDarkMode(HWND window, bool dark) override
    {
        const BOOL enabled = dark ? TRUE : FALSE;
        // The result is not checked, so the title bar simply stays as it was when DWM rejects the
        // attribute.
        DwmSetWindowAttribute(window, kImmersiveDarkMode, &enabled, sizeof(enabled));
    }
};
} // namespace

Win32Api &systemWin32Api()
{
    // A function-local static is constructed once, on first call, and C++ guarantees that
    // construction is thread-safe.
    static SystemWin32Api api;
    return api;
}
