#pragma once

#include <QString>

// Development diagnostics: one compact line per entry ("[I] message"). A product build writes nothing.
class AppLog
{
public:
    enum class Level { Debug, Info, Warning, Error };

    void d(const QString &message) const { write(Level::Debug, message); }
    void i(const QString &message) const { write(Level::Info, message); }
    void w(const QString &message) const { write(Level::Warning, message); }
    void e(const QString &message) const { write(Level::Error, message); }

    static bool enabled();

private:
    void write(Level level, const QString &message) const;
};
