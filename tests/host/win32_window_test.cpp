/*
 * Tests Win32Window against SimulatedWindows, whose records the tests read: each window's frame,
 * parent and visibility, class registrations, focus, dark-mode calls, quit code and the messages
 * given default processing. ProbeWindow derives from Win32Window to record OnOpened and OnClosing,
 * and it lets a test make OnOpened report an unusable window. Open scales the requested origin and
 * size by the monitor's DPI through ScaleForDpi and leaves the window hidden until Show. Later
 * tests send messages through the simulation and then check the state it recorded.
 */
#include "simulated_windows.h"

#include "host/windows/dpi_scaling.h"
#include "host/windows/win32_window.h"

#include <gtest/gtest.h>

namespace
{
// RECT has no equality operator of its own, so the four fields are compared one by one.
bool sameRect(RECT a, RECT b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Notes when the window is closing, as derived windows do.
class ProbeWindow : public Win32Window
{
public:
    int closings = 0;
    bool opened = false;
    // This is what OnOpened returns; setting it to false makes Open fail after the window has been
    // created.
    bool usable = true;

protected:
    bool OnOpened() override
    {
        opened = true;
        return usable;
    }
    void OnClosing() override { ++closings; }
};

struct DpiCase {
    POINT origin;
    int width;
    int height;
    unsigned dpi;
    ScaledFrame expected;
};

// Each value is multiplied by dpi/96 and truncated toward zero. At 120 DPI the origin {3, 7}
// becomes 3.75 and 8.75 and is kept as 3 and 8. At 144 DPI an x of -3 becomes -4.5 and is kept as
// -4, not -5.
TEST(ScaleForDpi, MultipliesByDpiOver96AndTruncates)
{
    const DpiCase cases[] = {
        { { 10, 10 }, 1280, 720, 96, { 10, 10, 1280, 720 } },
        { { 10, 10 }, 1280, 720, 144, { 15, 15, 1920, 1080 } },
        { { 10, 10 }, 1280, 720, 120, { 12, 12, 1600, 900 } },
        // 1.25 and 1.5 times odd sizes: truncated toward zero, not rounded.
        { { 3, 7 }, 5, 3, 120, { 3, 8, 6, 3 } },
        { { -3, 1 }, 1, 3, 144, { -4, 1, 1, 4 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScaleForDpi(c.origin, c.width, c.height, c.dpi), c.expected) << c.dpi << " DPI, width " << c.width;
}

class Win32WindowTest : public ::testing::Test
{
protected:
    SimulatedWindows system;

    // Reads the frame the simulation holds for the window's handle; at() throws if that handle was
    // never created.
    RECT frameOf(const Win32Window &window) { return system.windows.at(window.window()).frame; }
};

TEST_F(Win32WindowTest, OpensHiddenAtTheScaledFrameOfTheMonitorsDpi)
{
    system.dpi = 144;
    ProbeWindow window;
    ASSERT_TRUE(window.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    EXPECT_TRUE(window.opened);
    // At 144 DPI the origin 10 becomes 15 and the 1280 by 720 size becomes 1920 by 1080, so right
    // and bottom are the origin plus the scaled size.
    EXPECT_TRUE(sameRect(frameOf(window), RECT { 15, 15, 15 + 1920, 15 + 1080 }));
    EXPECT_FALSE(system.windows.at(window.window()).visible);

    // Show reports whether the window was already visible, so on the freshly opened hidden window
    // it gives false.
    EXPECT_FALSE(window.Show());
    EXPECT_TRUE(window.Show()) << "visible before the second show";
}

TEST_F(Win32WindowTest, OpenFailsWhenTheWindowCannotBeCreatedOrIsNotUsable)
{
    system.failCreation = true;
    ProbeWindow notCreated;
    EXPECT_FALSE(notCreated.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    // When creation fails, OnOpened is never called and no handle is kept.
    EXPECT_FALSE(notCreated.opened);
    EXPECT_EQ(notCreated.window(), nullptr);

    system.failCreation = false;
    ProbeWindow unusable;
    unusable.usable = false;
    EXPECT_FALSE(unusable.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
}

TEST_F(Win32WindowTest, TitleBarFollowsTheThemeValue)
{
    // DarkTitleBarFor maps a theme value of 0 to a dark bar, 1 to a light bar, and no value to no
    // decision.
    EXPECT_EQ(DarkTitleBarFor(0), true);
    EXPECT_EQ(DarkTitleBarFor(1), false);
    EXPECT_EQ(DarkTitleBarFor(std::nullopt), std::nullopt);

    ProbeWindow window;
    ASSERT_TRUE(window.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    EXPECT_TRUE(system.darkModeCalls.empty()) << "a missing value changes nothing";

    // A change of the system's colours reads the value again.
    system.themeValue = 0;
    // Each colour-change message reads themeValue again and passes the result for this window to
    // the dark-mode setter, so the expected list holds both calls in order.
    system.send(window.window(), WM_DWMCOLORIZATIONCOLORCHANGED);
    system.themeValue = 1;
    system.send(window.window(), WM_DWMCOLORIZATIONCOLORCHANGED);
    const std::vector<std::pair<HWND, bool>> expected { { window.window(), true }, { window.window(), false } };
    EXPECT_EQ(system.darkModeCalls, expected);

    system.themeValue = 0;
    ProbeWindow dark;
    ASSERT_TRUE(dark.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    EXPECT_EQ(system.darkModeCalls.back(), std::make_pair(dark.window(), true)) << "read when the window opens";
}

TEST_F(Win32WindowTest, ClassIsRegisteredOnceAndUnregisteredWithTheLastWindowObject)
{
    auto first = std::make_unique<ProbeWindow>();
    auto second = std::make_unique<ProbeWindow>();
    ASSERT_TRUE(first->Open(L"one", { 10, 10 }, { 100, 100 }));
    ASSERT_TRUE(second->Open(L"two", { 10, 10 }, { 100, 100 }));
    // Two window objects share one registration of the window class.
    EXPECT_EQ(system.registrations, 1);
    // liveWindowCount counts the Win32Window objects that exist, and the class is unregistered
    // only when that count falls back to zero.
    EXPECT_EQ(Win32Window::liveWindowCount(), 2);

    first.reset();
    EXPECT_TRUE(system.classRegistered) << "another window object still lives";
    second.reset();
    EXPECT_FALSE(system.classRegistered);
    EXPECT_EQ(Win32Window::liveWindowCount(), 0);

    // The next window registers the class again.
    ProbeWindow third;
    ASSERT_TRUE(third.Open(L"three", { 10, 10 }, { 100, 100 }));
    EXPECT_EQ(system.registrations, 2);
}

TEST_F(Win32WindowTest, DestroyedWindowQuitsTheLoopOnlyWhenAskedTo)
{
    ProbeWindow staying;
    ASSERT_TRUE(staying.Open(L"Orvantis", { 10, 10 }, { 100, 100 }));
    // Destroying the window from the system side clears the object's handle; without
    // SetQuitWhenClosed nothing asks the loop to quit.
    system.destroyWindow(staying.window());
    EXPECT_EQ(staying.window(), nullptr);
    EXPECT_FALSE(system.quitCode);

    ProbeWindow quitting;
    ASSERT_TRUE(quitting.Open(L"Orvantis", { 10, 10 }, { 100, 100 }));
    quitting.SetQuitWhenClosed(true);
    const int closingsBefore = quitting.closings;
    system.destroyWindow(quitting.window());
    // With SetQuitWhenClosed(true), destruction sets quit code 0 and calls OnClosing exactly once
    // more.
    EXPECT_EQ(system.quitCode, 0);
    EXPECT_EQ(quitting.closings, closingsBefore + 1);
}

TEST_F(Win32WindowTest, ChildFillsTheClientAreaAndTakesTheFocus)
{
    ProbeWindow window;
    ASSERT_TRUE(window.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    const HWND child = system.makeChild();
    // EmbedChild reparents the child, sizes it to the whole client area at {0, 0} and gives it the
    // focus.
    window.EmbedChild(child);
    EXPECT_EQ(system.windows.at(child).parent, window.window());
    EXPECT_TRUE(sameRect(system.windows.at(child).frame, RECT { 0, 0, 1280, 720 }));
    EXPECT_EQ(system.focused, child);

    system.windows.at(window.window()).frame = RECT { 10, 10, 810, 610 };
    // WM_SIZE makes the window resize the child to the new client size, so the 800 by 600 frame
    // gives an 800 by 600 child.
    system.send(window.window(), WM_SIZE);
    EXPECT_TRUE(sameRect(system.windows.at(child).frame, RECT { 0, 0, 800, 600 }));

    system.focused = nullptr;
    // Activation gives the focus back to the embedded child after the focus was lost.
    system.send(window.window(), WM_ACTIVATE);
    EXPECT_EQ(system.focused, child);
}

TEST_F(Win32WindowTest, DpiChangeAppliesTheSuggestedRectangleExactly)
{
    ProbeWindow window;
    ASSERT_TRUE(window.Open(L"Orvantis", { 10, 10 }, { 1280, 720 }));
    // The odd size shows that the rectangle is applied as given and not scaled again.
    const RECT suggested { 7, 9, 7 + 1931, 9 + 1093 };
    // The WM_DPICHANGED handler takes the suggested rectangle from lParam and returns 0.
    EXPECT_EQ(system.send(window.window(), WM_DPICHANGED, 0, reinterpret_cast<LPARAM>(&suggested)), 0);
    EXPECT_TRUE(sameRect(frameOf(window), suggested));
}

TEST_F(Win32WindowTest, OtherMessagesGetDefaultProcessing)
{
    ProbeWindow window;
    ASSERT_TRUE(window.Open(L"Orvantis", { 10, 10 }, { 100, 100 }));
    // Opening the window already sends messages to default processing, so the record is cleared to
    // see only WM_FONTCHANGE.
    system.defaultProcessed.clear();
    system.send(window.window(), WM_FONTCHANGE);
    EXPECT_EQ(system.defaultProcessed, std::vector<UINT> { WM_FONTCHANGE });
}
} // namespace
