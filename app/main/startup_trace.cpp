#include "app/main/startup_trace.h"

#include "app/core/console.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>
#include <optional>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace
{
// Milliseconds since the process started: from the kernel's record of its start where there is one,
// else since the first call.
qint64 sinceLaunch()
{
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (stat.open(QIODevice::ReadOnly) && uptime.open(QIODevice::ReadOnly)) {
        // The fields after the command name (which may hold spaces) start with the state, field 3;
        // the start time in clock ticks after boot is field 22.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
        if (fields.size() > 19 && upSeconds > 0)
            return qint64(upSeconds * 1000) - fields.at(19).toLongLong() * 1000 / sysconf(_SC_CLK_TCK);
    }
#endif
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

bool splashShown(const QQuickWindow &window)
{
    return window.contentItem()->findChild<QQuickItem *>(QStringLiteral("splashScreen")) != nullptr;
}
} // namespace

void StartupTrace::watch(QQuickWindow *window)
{
    if (!window || qEnvironmentVariableIsEmpty("ORVANTIS_STARTUP_TRACE"))
        return;
    sinceLaunch();
    auto firstFrame = std::make_shared<bool>(true);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, firstFrame, connection] {
        const bool splash = splashShown(*window);
        if (*firstFrame) {
            *firstFrame = false;
            consoleLine(QStringLiteral("Startup: first frame %1 ms after launch (%2)")
                            .arg(sinceLaunch())
                            .arg(splash ? QStringLiteral("splash screen") : QStringLiteral("no splash screen")));
        }
        if (!splash) {
            consoleLine(QStringLiteral("Startup: first page %1 ms after launch").arg(sinceLaunch()));
            QObject::disconnect(*connection);
        }
    });
}
