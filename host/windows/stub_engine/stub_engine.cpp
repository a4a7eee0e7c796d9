// A stand-in for the UI engine, for running the host under Wine: its view is a child window painted
// with GDI that draws one frame on request, and it plays the app's part towards the window-frame kit.
// It writes what happens, one event a line, to the file named by ORVANTIS_STUB_ENGINE_LOG.
//
// ORVANTIS_STUB_ENGINE selects what the app does:
//   (unset)      after the first frame, allows the window to be shown, then closes it once shown
//   allow-first  allows showing before the first frame, then closes the window once shown
//   fail         the engine cannot be created
//   com-mta      as unset, with the main thread in COM's multithreaded apartment before the host starts
// It also notes the thread's COM apartment when the engine starts and when the process ends.
#include "host/windows/engine.h"
#include "host/windows/utf16_text.h"
#include "host/windows/win32_window.h"
#include "host/windows/window_frame_kit_api.h"

#include <combaseapi.h>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
constexpr wchar_t kViewClassName[] = L"ORVANTIS_STUB_ENGINE_VIEW";
constexpr UINT kRenderMessage = WM_APP + 1;
constexpr UINT_PTR kAllowShowTimer = 1;

std::wstring environment(const wchar_t *name)
{
    wchar_t value[1024] {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

void log(const std::string &line)
{
    const std::wstring path = environment(L"ORVANTIS_STUB_ENGINE_LOG");
    if (path.empty())
        return;
    if (FILE *file = _wfopen(path.c_str(), L"ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

std::wstring mode()
{
    return environment(L"ORVANTIS_STUB_ENGINE");
}

std::string apartment()
{
    APTTYPE type {};
    APTTYPEQUALIFIER qualifier {};
    if (FAILED(CoGetApartmentType(&type, &qualifier)))
        return "none";
    return type == APTTYPE_STA || type == APTTYPE_MAINSTA ? "sta" : type == APTTYPE_MTA ? "mta" : "other";
}

// Runs before the host's entry and after it has returned.
struct ComObserver {
    ComObserver()
    {
        if (mode() == L"com-mta")
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    }
    ~ComObserver() { log("com at exit " + apartment()); }
} comObserver;

std::string visibility(HWND view)
{
    return IsWindowVisible(GetAncestor(view, GA_ROOT)) ? "visible=1" : "visible=0";
}

// The app's side of the window-frame kit: the table found by name in the running program.
void allowShowing(HWND view)
{
    auto getApi = reinterpret_cast<WindowFrameKitGetApiFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(nullptr), WindowFrameKitGetApiName)));
    if (!getApi) {
        log("allow-show missing-table");
        return;
    }
    log("allow-show " + visibility(view));
    getApi()->privateApi.allowShow();
}

// Notes every showing of the main window, and closes it then, as a user would.
LRESULT CALLBACK showWatcher(int code, WPARAM wparam, LPARAM lparam)
{
    const auto *call = reinterpret_cast<const CWPRETSTRUCT *>(lparam);
    if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGED
        && (reinterpret_cast<const WINDOWPOS *>(call->lParam)->flags & SWP_SHOWWINDOW)) {
        wchar_t className[256] {};
        GetClassNameW(call->hwnd, className, 256);
        if (wcscmp(className, HostWindowClassName) == 0) {
            log("shown");
            PostMessageW(call->hwnd, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

const HHOOK showWatcherHook = SetWindowsHookExW(WH_CALLWNDPROCRET, showWatcher, nullptr, GetCurrentThreadId());

class StubView;
LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

class StubView final : public EngineView
{
public:
    StubView()
    {
        static const bool registered = [] {
            WNDCLASSW viewClass {};
            viewClass.lpfnWndProc = viewProcedure;
            viewClass.hInstance = GetModuleHandleW(nullptr);
            viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            viewClass.lpszClassName = kViewClassName;
            return RegisterClassW(&viewClass) != 0;
        }();
        (void)registered;
        m_window = CreateWindowExW(0,
            kViewClassName,
            L"",
            WS_CHILD | WS_VISIBLE,
            0,
            0,
            1,
            1,
            HWND_MESSAGE,
            nullptr,
            GetModuleHandleW(nullptr),
            this);
    }

    ~StubView() override
    {
        if (m_window)
            DestroyWindow(m_window);
        if (m_frame)
            DeleteObject(m_frame);
    }

    HWND nativeWindow() const override { return m_window; }
    void forceRedraw() override { PostMessageW(m_window, kRenderMessage, 0, 0); }
    void setNextFrameCallback(std::function<void()> callback) { m_nextFrame = std::move(callback); }

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam)
    {
        switch (message) {
        case kRenderMessage:
            render();
            return 0;
        case WM_TIMER:
            KillTimer(m_window, kAllowShowTimer);
            allowShowing(m_window);
            return 0;
        case WM_PAINT:
            paint();
            return 0;
        default:
            return DefWindowProcW(m_window, message, wparam, lparam);
        }
    }

private:
    // Draws a frame off screen, as an engine does whether or not its window is visible.
    void render()
    {
        RECT client {};
        GetClientRect(m_window, &client);
        HDC screen = GetDC(m_window);
        HDC memory = CreateCompatibleDC(screen);
        if (m_frame)
            DeleteObject(m_frame);
        m_frame = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ previous = SelectObject(memory, m_frame);
        HBRUSH background = CreateSolidBrush(RGB(18, 22, 30));
        FillRect(memory, &client, background);
        DeleteObject(background);
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(230, 232, 238));
        DrawTextW(memory, L"Orvantis (stub engine)", -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(m_window, screen);
        InvalidateRect(m_window, nullptr, FALSE);

        log("frame " + visibility(m_window));
        if (auto callback = std::exchange(m_nextFrame, nullptr))
            callback();
        if (mode() != L"allow-first" && ++m_frames == 1)
            SetTimer(m_window, kAllowShowTimer, 100, nullptr);
    }

    void paint()
    {
        PAINTSTRUCT paint {};
        HDC target = BeginPaint(m_window, &paint);
        if (m_frame) {
            HDC memory = CreateCompatibleDC(target);
            HGDIOBJ previous = SelectObject(memory, m_frame);
            BITMAP size {};
            GetObjectW(m_frame, sizeof(size), &size);
            BitBlt(target, 0, 0, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, previous);
            DeleteDC(memory);
        }
        EndPaint(m_window, &paint);
    }

    HWND m_window = nullptr;
    HBITMAP m_frame = nullptr;
    int m_frames = 0;
    std::function<void()> m_nextFrame;
};

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto *view = static_cast<StubView *>(reinterpret_cast<CREATESTRUCTW *>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    if (auto *view = reinterpret_cast<StubView *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        view && message != WM_NCCREATE && message != WM_NCDESTROY)
        return view->handle(message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

class StubEngine final : public Engine
{
public:
    explicit StubEngine(StubView &view)
        : m_view(view)
    {
    }

    PluginRegistrar *pluginRegistrar(std::string_view pluginName) override
    {
        log("registrar " + std::string(pluginName));
        // Any distinct non-null handle: the stub's plugins only note their registration.
        return reinterpret_cast<PluginRegistrar *>(const_cast<char *>(pluginName.data()));
    }

    void setNextFrameCallback(std::function<void()> callback) override
    {
        m_view.setNextFrameCallback(std::move(callback));
    }
    void reloadSystemFonts() override { log("fonts reloaded"); }

private:
    StubView &m_view;
};

class StubViewController final : public ViewController
{
public:
    StubViewController(int width, int height, const ProjectSettings &project)
    {
        log("app " + Utf16ToUtf8(project.appLibraryPath.c_str()));
        for (const auto &argument : project.entrypointArguments)
            log("arg " + argument);
        log("com " + apartment());
        if (mode() == L"fail") {
            log("engine failed");
            return;
        }
        log("engine " + std::to_string(width) + "x" + std::to_string(height));
        m_view = std::make_unique<StubView>();
        m_engine = std::make_unique<StubEngine>(*m_view);
        if (mode() == L"allow-first")
            allowShowing(m_view->nativeWindow());
    }

    ~StubViewController() override
    {
        if (m_engine)
            log("engine shut down");
    }

    Engine *engine() override { return m_engine.get(); }
    EngineView *view() override { return m_view.get(); }

    std::optional<LRESULT> handleTopLevelMessage(HWND, UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_DESTROY)
            log("engine saw WM_DESTROY");
        return std::nullopt;
    }

private:
    std::unique_ptr<StubView> m_view;
    std::unique_ptr<StubEngine> m_engine;
};
} // namespace

const wchar_t *EngineViewClassName()
{
    return kViewClassName;
}

void EngineResyncOutputStreams() { }

std::unique_ptr<ViewController> CreateViewController(int width, int height, const ProjectSettings &project)
{
    return std::make_unique<StubViewController>(width, height, project);
}

void RegisterPlugin(PluginRole role, PluginRegistrar *)
{
    log("plugin " + std::to_string(static_cast<int>(role)));
}
