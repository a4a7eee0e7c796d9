/*
 * Runs the UI engine inside the main window. OnOpened creates the view controller sized to the
 * client area, registers the plugins, embeds the engine's view and waits for the first frame
 * before showing the window. HandleMessage offers each top-level message to the controller before
 * the base window sees it. OnClosing and the destructor release the controller.
 */
#include "host/windows/host_window.h"

#include "host/windows/host_plugins.h"

#include <utility>

HostWindow::HostWindow(const ProjectSettings &project)
    : m_project(project)
{
}

HostWindow::~HostWindow()
{
    m_viewController.reset();
}

bool HostWindow::OnOpened()
{
    if (!Win32Window::OnOpened())
        return false;
    const RECT client = ClientRect();
    m_viewController = CreateViewController(client.right - client.left, client.bottom - client.top, m_project);
    Engine *engine = m_viewController ? m_viewController->engine() : nullptr;
    EngineView *view = m_viewController ? m_viewController->view() : nullptr;
    // Either part missing makes OnOpened fail, so Open fails and HostMain ends the program with 1
    // before any window is shown.
    if (!engine || !view)
        return false;
    RegisterHostPlugins(*engine);
    EmbedChild(view->nativeWindow());
    // The callback holds this; the controller that calls it is owned by this window and is
    // released in OnClosing or the destructor, never later.
    engine->setNextFrameCallback([this] { ShowOnFirstFrame(); });
    // A frame drawn after the callback is in place.
    view->forceRedraw();
    return true;
}

void HostWindow::OnClosing()
{
    // Cleared before the engine shuts down, so a message during the shutdown finds no engine.
    std::exchange(m_viewController, nullptr).reset();
    Win32Window::OnClosing();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (m_viewController) {
        if (const auto result = m_viewController->handleTopLevelMessage(window, message, wparam, lparam))
            return *result;
        // Reached only when the controller returned no result for the message, and the base window
        // still gets the message afterwards.
        if (message == WM_FONTCHANGE)
            m_viewController->engine()->reloadSystemFonts();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void HostWindow::ShowOnFirstFrame()
{
    Show();
}
