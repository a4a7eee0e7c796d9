#pragma once

class QQuickWindow;

// A development aid for measuring start-up: with the environment variable ORVANTIS_STARTUP_TRACE set,
// prints how long after the process started the window painted its first frame and when the splash
// screen gave way to the first page ("Startup: ..." lines). Does nothing otherwise.
namespace StartupTrace
{
void watch(QQuickWindow *window);
}
