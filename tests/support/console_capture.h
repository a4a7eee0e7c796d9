/*
 * Sends console lines into a list while the object lives, then puts back the sink it replaced.
 */
#pragma once

#include "app/core/console.h"

#include <QStringList>

// Collects console lines for the lifetime of the object.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        // The sink captures this, which is why copying is deleted; the returned previous sink is
        // kept for the destructor.
        m_previous = setConsoleSink([this](const QString &line) { m_lines.append(line); });
    }
    ~ConsoleCapture() { setConsoleSink(std::move(m_previous)); }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    ConsoleSink m_previous;
};
