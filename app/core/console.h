#pragma once

#include <QString>
#include <functional>

// The console log: diagnostics that go to standard output in every build (request lines, analytics
// lines). Tests swap the sink to read what was written. Any thread may write: lines go out one at a time,
// and a sink is called under the console's lock.
using ConsoleSink = std::function<void(const QString &line)>;

void consoleLine(const QString &line);

// Installs a sink and returns the one it replaces; an empty sink restores standard output.
ConsoleSink setConsoleSink(ConsoleSink sink);
