/*
 * Implements the simulated system and engine used by the host window tests. SimulatedWindows
 * installs itself as the Win32 API while it lives. SimulatedEngine makes itself current, so the
 * free CreateViewController and RegisterPlugin functions act on it. It also points the windows'
 * journal at its own, so window events and engine events land in one ordered log. A single
 * controller object serves as controller, engine and view; its lifetime drives the engine's alive
 * flag. Messages reach the registered procedure only through send.
 */
#include "simulated_windows.h"

#include "host/windows/win32_window.h"

#include <gtest/gtest.h>

namespace
{
// Set by the constructors and cleared by the destructors, so one of each is current at a time.
SimulatedEngine *currentEngine = nullptr;
SimulatedWindows *currentWindows = nullptr;

class SimulatedController final : public ViewController, Engine, EngineView
{
public:
    explicit SimulatedController(SimulatedEngine &engine)
        : m_engine(engine)
    {
        m_engine.alive = true;
    }
    ~SimulatedController() override
    {
        m_engine.journal.push_back("shut down");
        m_engine.alive = false;
    }

    // Returns null when the flag is off, so a test can leave out the engine or the view.
    Engine *engine() override { return m_engine.withEngine ? this : nullptr; }
    EngineView *view() override { return m_engine.withView ? this : nullptr; }

    std::optional<LRESULT> handleTopLevelMessage(HWND, UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_DESTROY)
            m_engine.journal.push_back("saw WM_DESTROY");
        // A configured answer is returned as the result; otherwise nullopt leaves the message to
        // the host.
        if (const auto answer = m_engine.answers.find(message); answer != m_engine.answers.end())
            return answer->second;
        return std::nullopt;
    }

    PluginRegistrar *pluginRegistrar(std::string_view pluginName) override
    {
        m_engine.journal.push_back("registrar " + std::string(pluginName));
        // RegisterPlugin ignores the registrar it gets and logs only the role.
        return reinterpret_cast<PluginRegistrar *>(this);
    }
    void setNextFrameCallback(std::function<void()> callback) override
    {
        m_engine.journal.push_back("frame callback");
        // Kept so a test can run the first frame by hand.
        m_engine.nextFrame = std::move(callback);
    }
    void reloadSystemFonts() override { ++m_engine.fontReloads; }

    HWND nativeWindow() const override { return m_engine.view; }
    void forceRedraw() override { m_engine.journal.push_back("redraw"); }

private:
    SimulatedEngine &m_engine;
};
} // namespace

std::unique_ptr<ViewController> CreateViewController(int width, int height, const ProjectSettings &project)
{
    // Creating a controller with no engine alive is a test setup error, reported by throwing.
    if (!currentEngine)
        throw std::logic_error("No simulated engine");
    // For example, 1280 and 720 log "create 1280x720".
    currentEngine->journal.push_back("create " + std::to_string(width) + "x" + std::to_string(height));
    currentEngine->width = width;
    currentEngine->height = height;
    currentEngine->project = project;
    return std::make_unique<SimulatedController>(*currentEngine);
}

void RegisterPlugin(PluginRole role, PluginRegistrar *)
{
    currentEngine->journal.push_back("plugin " + std::to_string(static_cast<int>(role)));
}

SimulatedEngine::SimulatedEngine(SimulatedWindows &windows)
    : view(windows.makeChild())
{
    windows.journal = &journal;
    currentEngine = this;
}

SimulatedEngine::~SimulatedEngine()
{
    currentEngine = nullptr;
    // The engine may outlive the windows; it detaches the journal only while the windows still
    // exist.
    if (currentWindows)
        currentWindows->journal = nullptr;
}

SimulatedWindows::SimulatedWindows()
{
    currentWindows = this;
    setWin32Api(this);
}

SimulatedWindows::~SimulatedWindows()
{
    setWin32Api(nullptr);
    currentWindows = nullptr;
}

void SimulatedWindows::note(const std::string &event)
{
    if (journal)
        journal->push_back(event);
}

LRESULT SimulatedWindows::send(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return m_procedure(window, message, wparam, lparam);
}

HWND SimulatedWindows::makeChild()
{
    // Child and top-level windows draw from one counter starting at 0x100, so their handles never
    // collide.
    auto *child = reinterpret_cast<HWND>(m_nextHandle++);
    windows[child] = Window {};
    return child;
}

void SimulatedWindows::registerWindowClass(const wchar_t *className, WNDPROC procedure)
{
    EXPECT_STREQ(className, HostWindowClassName);
    m_procedure = procedure;
    classRegistered = true;
    ++registrations;
}

void SimulatedWindows::unregisterWindowClass(const wchar_t *)
{
    for (const auto &[handle, window] : windows)
        if (window.userData)
            return; // a window of the class still exists
    if (classRegistered)
        note("unregister");
    classRegistered = false;
}

HWND SimulatedWindows::createWindow(const wchar_t *, const wchar_t *, RECT frame, void *creationParameter)
{
    // Creation fails when a test asks for it or when no class is registered.
    if (failCreation || !classRegistered)
        return nullptr;
    auto *window = reinterpret_cast<HWND>(m_nextHandle++);
    windows[window].frame = frame;
    note("create");
    // The parameter goes in lpCreateParams, the first member, as the procedure expects for
    // WM_NCCREATE.
    CREATESTRUCTW creation { creationParameter };
    send(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&creation));
    return window;
}

void SimulatedWindows::destroyWindow(HWND window)
{
    // An unknown or already destroyed handle is ignored, so a second destroy does nothing.
    if (!windows.contains(window))
        return;
    note("destroy");
    // WM_DESTROY is sent before the entry is erased, so the procedure can still read the window's
    // user data.
    send(window, WM_DESTROY);
    windows.erase(window);
}

LRESULT SimulatedWindows::defaultProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    defaultProcessed.push_back(message);
    // 1 lets WM_NCCREATE proceed; every other message gets 0.
    return message == WM_NCCREATE ? 1 : 0;
}

void SimulatedWindows::setUserData(HWND window, void *data)
{
    windows.at(window).userData = data;
}

void *SimulatedWindows::userData(HWND window)
{
    const auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second.userData;
}

bool SimulatedWindows::showNormal(HWND window)
{
    note("show");
    // Returns the previous visibility and marks the window visible.
    return std::exchange(windows.at(window).visible, true);
}

void SimulatedWindows::setParent(HWND child, HWND parent)
{
    windows.at(child).parent = parent;
}

void SimulatedWindows::moveWindow(HWND window, RECT frame)
{
    windows.at(window).frame = frame;
}

RECT SimulatedWindows::clientRect(HWND window)
{
    const RECT frame = windows.at(window).frame;
    // The client rect is the frame's size at the origin: a frame of {10, 10, 1290, 730} gives {0,
    // 0, 1280, 720}.
    return { 0, 0, frame.right - frame.left, frame.bottom - frame.top };
}

void SimulatedWindows::setWindowFrame(HWND window, RECT frame)
{
    windows.at(window).frame = frame;
}

void SimulatedWindows::postQuitMessage(int exitCode)
{
    note("quit");
    quitCode = exitCode;
}
