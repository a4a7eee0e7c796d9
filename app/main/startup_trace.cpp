#include "app/main/startup_trace.h"

#include "app/core/console.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>
#include <optional>

#ifdef Q_OS_UNIX
#include <ctime>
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

// A mark: when it happened after the start, and the processor time all of the process's threads had
// used by then (where the system counts it), which a busy machine changes less than the first.
QString markLine(const QString &what, const QString &note = {})
{
    QString line = QStringLiteral("Startup: %1 %2 ms after launch").arg(what).arg(sinceLaunch());
#ifdef Q_OS_UNIX
    timespec used {};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) == 0)
        line += QStringLiteral(", %1 ms of processor").arg(qint64(used.tv_sec) * 1000 + used.tv_nsec / 1'000'000);
#endif
    return note.isEmpty() ? line : line + QStringLiteral(" (") + note + QLatin1Char(')');
}

bool splashShown(const QQuickWindow &window)
{
    return window.contentItem()->findChild<QQuickItem *>(QStringLiteral("splashScreen")) != nullptr;
}

// Notes the window's first exposure (mapped and shown on the screen), then goes.
class ExposureMark : public QObject
{
public:
    explicit ExposureMark(QWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            consoleLine(markLine(QStringLiteral("window shown")));
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void StartupTrace::watch(QQuickWindow *window)
{
    if (!window || qEnvironmentVariableIsEmpty("ORVANTIS_STARTUP_TRACE"))
        return;
    sinceLaunch();
    new ExposureMark(window);
    // Frames swap on the render thread; their notices queue up here, so a few may follow the last mark.
    enum class Seen { nothing, firstFrame, firstPage };
    auto seen = std::make_shared<Seen>(Seen::nothing);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, seen, connection] {
        if (*seen == Seen::firstPage)
            return;
        const bool splash = splashShown(*window);
        if (*seen == Seen::nothing) {
            *seen = Seen::firstFrame;
            consoleLine(markLine(QStringLiteral("first frame"),
                splash ? QStringLiteral("splash screen") : QStringLiteral("no splash screen")));
        }
        if (!splash) {
            *seen = Seen::firstPage;
            consoleLine(markLine(QStringLiteral("first page")));
            QObject::disconnect(*connection);
        }
    });
}
