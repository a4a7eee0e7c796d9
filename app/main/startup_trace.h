#pragma once

class QQuickWindow;

// A development aid for measuring start-up: with the environment variable ORVANTIS_STARTUP_TRACE set,
// prints how long after the process started the window was first shown on the screen (exposed), painted
// its first frame and when the splash screen gave way to the first page, each with the processor time
// the process had used by then ("Startup: ..." lines). Does nothing otherwise. `bench/startup_probe`
// reads these lines, also from a minimal Qt Quick app that builds this file in.
namespace StartupTrace
{
void watch(QQuickWindow *window);
}
