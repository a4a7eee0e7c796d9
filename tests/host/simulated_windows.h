#pragma once

#include "host/windows/engine.h"
#include "host/windows/win32_api.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A small Windows for the window classes: windows, one window class, messages sent through its
// procedure (WM_NCCREATE on creation, WM_DESTROY on destruction) and the calls the classes make. Like
// Windows, it refuses to unregister a class while a window of it exists.
class SimulatedWindows final : public Win32Api
{
public:
    struct Window {
        RECT frame {};
        void *userData = nullptr;
        HWND parent = nullptr;
        bool visible = false;
    };

    SimulatedWindows();
    ~SimulatedWindows() override;

    // Sends a message to a window as the system would.
    LRESULT send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
    // A child window (the engine's view) that the simulation knows.
    HWND makeChild();

    // Adjustable: the monitor's DPI, the theme value, whether window creation fails.
    unsigned dpi = 96;
    std::optional<DWORD> themeValue;
    bool failCreation = false;

    // Observed.
    std::map<HWND, Window> windows;
    bool classRegistered = false;
    int registrations = 0;
    std::vector<std::pair<HWND, bool>> darkModeCalls;
    std::vector<UINT> defaultProcessed;
    std::optional<int> quitCode;
    HWND focused = nullptr;
    // Calls in order, for the tests of order ("create", "destroy", "show", "quit", "unregister").
    std::vector<std::string> *journal = nullptr;

    void registerWindowClass(const wchar_t *className, WNDPROC procedure) override;
    void unregisterWindowClass(const wchar_t *className) override;
    HWND createWindow(const wchar_t *className, const wchar_t *title, RECT frame, void *creationParameter) override;
    void destroyWindow(HWND window) override;
    LRESULT defaultProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    void setUserData(HWND window, void *data) override;
    void *userData(HWND window) override;
    void enableNonClientDpiScaling(HWND) override { }
    unsigned dpiNear(POINT) override { return dpi; }
    bool showNormal(HWND window) override;
    void setParent(HWND child, HWND parent) override;
    void moveWindow(HWND window, RECT frame) override;
    void setFocus(HWND window) override { focused = window; }
    RECT clientRect(HWND window) override;
    void setWindowFrame(HWND window, RECT frame) override;
    void postQuitMessage(int exitCode) override;
    std::optional<DWORD> appsUseLightTheme() override { return themeValue; }
    void setImmersiveDarkMode(HWND window, bool dark) override { darkModeCalls.emplace_back(window, dark); }

private:
    void note(const std::string &event);

    WNDPROC m_procedure = nullptr;
    std::intptr_t m_nextHandle = 0x100;
};

// An engine for HostWindow: a view controller whose engine and view can be missing, that notes what the
// host asks of it and answers the messages it is told to answer.
struct SimulatedEngine {
    bool withEngine = true;
    bool withView = true;
    std::map<UINT, LRESULT> answers;

    // Observed.
    std::vector<std::string> journal;
    std::optional<ProjectSettings> project;
    int width = 0;
    int height = 0;
    std::function<void()> nextFrame;
    int fontReloads = 0;
    HWND view = nullptr;
    bool alive = false;

    // Makes CreateViewController return controllers of this engine while it lives.
    explicit SimulatedEngine(SimulatedWindows &windows);
    ~SimulatedEngine();
};
