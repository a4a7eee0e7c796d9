#pragma once

#include "host/windows/engine.h"
#include "host/windows/win32_window.h"

#include <memory>

// The program's main window: starts the UI engine with the app inside it, registers the platform
// plugins, and shows itself when the engine has drawn its first frame. The engine and its plugins see
// every top-level message first.
class HostWindow : public Win32Window
{
public:
    explicit HostWindow(const ProjectSettings &project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnOpened() override;
    void OnClosing() override;

private:
    void ShowOnFirstFrame();

    ProjectSettings m_project;
    std::unique_ptr<ViewController> m_viewController;
};
