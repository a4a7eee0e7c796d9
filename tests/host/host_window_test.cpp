/*
 * Tests HostWindow on a simulated Windows and engine, with no real system behind them. Opening a
 * window runs the simulated creation, creates the engine's view controller, registers plugins and
 * shows the window on the first frame. The tests check the order of these steps in the engine's
 * shared journal.
 */
#include "simulated_windows.h"

#include "host/windows/host_plugins.h"
#include "host/windows/host_window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
ProjectSettings project()
{
    ProjectSettings settings;
    settings.appLibraryPath = L"data\\app.so";
    // One argument contains a space, to check that arguments pass through unsplit.
    settings.entrypointArguments = { "x", "a b" };
    return settings;
}

class HostWindowTest : public ::testing::Test
{
protected:
    // Declared before the engine, because the engine's constructor makes its view child window
    // here and points this object's journal at its own; members are destroyed in reverse order, so
    // the engine detaches first.
    SimulatedWindows system;
    SimulatedEngine engine { system };

    bool open(HostWindow &window) { return window.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }); }
    bool visible(const HostWindow &window) { return system.windows.at(window.window()).visible; }
    // The engine's journal from the first entry that starts with a prefix.
    std::vector<std::string> journalFrom(const std::string &prefix)
    {
        // rfind(prefix, 0) == 0 is a starts-with test; if no entry matches, the result is empty.
        const auto first = std::find_if(engine.journal.begin(), engine.journal.end(), [&](const std::string &entry) {
            return entry.rfind(prefix, 0) == 0;
        });
        return { first, engine.journal.end() };
    }
};

TEST_F(HostWindowTest, StartsTheEngineInTheClientAreaAndShowsOnTheFirstFrame)
{
    HostWindow window(project());
    ASSERT_TRUE(open(window));

    EXPECT_EQ(engine.width, 1280);
    EXPECT_EQ(engine.height, 720);
    EXPECT_EQ(engine.project->appLibraryPath, L"data\\app.so");
    EXPECT_EQ(engine.project->entrypointArguments, (std::vector<std::string> { "x", "a b" }));
    EXPECT_EQ(system.windows.at(engine.view).parent, window.window());
    EXPECT_EQ(system.focused, engine.view);

    // Plugins first; the redraw comes after the frame callback, so the frame it draws shows the window.
    std::vector<std::string> expected { "create 1280x720" };
    // The expected order is built from the plugin table itself, so plugins with registers false
    // get a registrar entry but no plugin entry.
    for (const auto &plugin : HostPlugins()) {
        expected.push_back("registrar " + std::string(plugin.registrationName));
        if (plugin.registers)
            expected.push_back("plugin " + std::to_string(static_cast<int>(plugin.role)));
    }
    expected.insert(expected.end(), { "frame callback", "redraw" });
    EXPECT_EQ(journalFrom("create 1280"), expected);

    // The window stays hidden until the stored frame callback is run.
    EXPECT_FALSE(visible(window));
    ASSERT_TRUE(engine.nextFrame);
    engine.nextFrame();
    EXPECT_TRUE(visible(window));
}

TEST_F(HostWindowTest, PluginsAreRegisteredInTheirFixedOrder)
{
    std::vector<PluginRole> roles;
    for (const auto &plugin : HostPlugins())
        roles.push_back(plugin.role);
    const std::vector<PluginRole> expected { PluginRole::WindowFrame,
        PluginRole::Connectivity,
        PluginRole::FileDialogs,
        PluginRole::FirebaseAuth,
        PluginRole::FirebaseCore,
        PluginRole::WindowEffects,
        PluginRole::DisplayInfo,
        PluginRole::CrashReport,
        PluginRole::Share,
        PluginRole::LinkOpening,
        PluginRole::WindowControl };
    EXPECT_EQ(roles, expected);
    for (const auto &plugin : HostPlugins())
        EXPECT_EQ(plugin.registers, plugin.role != PluginRole::CrashReport) << plugin.registrationName;
}

TEST_F(HostWindowTest, MissingEngineOrViewFailsTheOpenWithoutShowing)
{
    // The first pass has a view but no engine, and the second an engine but no view; either one
    // missing must fail the open.
    for (const bool withEngine : { false, true }) {
        engine.withEngine = withEngine;
        engine.withView = !withEngine;
        engine.journal.clear();
        {
            HostWindow window(project());
            EXPECT_FALSE(open(window));
            EXPECT_EQ(std::count(engine.journal.begin(), engine.journal.end(), "show"), 0);
            EXPECT_EQ(std::count_if(engine.journal.begin(),
                          engine.journal.end(),
                          [](const std::string &entry) { return entry.rfind("registrar", 0) == 0; }),
                0)
                << "no plugins without an engine and a view";
        }
        // The inner block has destroyed the window object, and the controller must have gone with
        // it.
        EXPECT_FALSE(engine.alive) << "the controller goes with the window object";
    }
}

TEST_F(HostWindowTest, ClosingShutsTheEngineDownOnceBeforeTheQuit)
{
    auto window = std::make_unique<HostWindow>(project());
    ASSERT_TRUE(open(*window));
    window->SetQuitWhenClosed(true);
    engine.journal.clear();

    system.destroyWindow(window->window());
    // Destroying the window sends WM_DESTROY, which the engine sees before the host shuts it down
    // and posts the quit.
    EXPECT_EQ(engine.journal, (std::vector<std::string> { "destroy", "saw WM_DESTROY", "shut down", "quit" }));
    EXPECT_FALSE(engine.alive);

    // Closing again, and destroying the object, find nothing more to shut down.
    window->Close();
    window.reset();
    // Close and the destructor find no engine left, so shutdown is logged only once.
    EXPECT_EQ(std::count(engine.journal.begin(), engine.journal.end(), "shut down"), 1);
    EXPECT_EQ(engine.journal.back(), "unregister") << "the class goes with the last window object";
}

TEST_F(HostWindowTest, EngineSeesMessagesFirst)
{
    HostWindow window(project());
    ASSERT_TRUE(open(window));
    const RECT viewFrame = system.windows.at(engine.view).frame;

    // An answered WM_SIZE keeps the host from resizing the view, and has the engine's result.
    engine.answers[WM_SIZE] = 42;
    // The frame is changed directly so that a resize handled by the host would have a new size to
    // give the view.
    system.windows.at(window.window()).frame = RECT { 0, 0, 640, 480 };
    system.defaultProcessed.clear();
    EXPECT_EQ(system.send(window.window(), WM_SIZE), 42);
    EXPECT_EQ(system.windows.at(engine.view).frame.right, viewFrame.right);
    // An answered message skips default processing.
    EXPECT_TRUE(system.defaultProcessed.empty());

    // A font change reloads the engine's fonts and still reaches default processing.
    system.send(window.window(), WM_FONTCHANGE);
    EXPECT_EQ(engine.fontReloads, 1);
    EXPECT_EQ(system.defaultProcessed, std::vector<UINT> { WM_FONTCHANGE });
}
} // namespace
