#include "app/main/app_entry.h"

#include "app/core/app_settings.h"
#include "app/core/process_heap.h"
#include "app/main/startup_trace.h"
#include "app/platform/window/window_effects.h"
#include "app/platform/window/window_frame.h"
#include "app/utils/crash_reporter.h"
#include "app/widgets/theme/app_fonts.h"

#include <QDebug>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

void AppEntry::componentComplete()
{
    ProcessHeap::configure();
    CrashReporter::instance().init(AppSettings::crashReportDsn(), AppSettings::tracesSampleRate());
    AppFonts::load();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // In place of the window's own controller, which the window set as it was read.
    if (QQmlEngine *engine = qmlEngine(this))
        engine->setIncubationController(&m_incubation);
    startApp(); // not awaited: the window appears when it is ready
}

QCoro::Task<void> AppEntry::startApp()
{
    QPointer self(this);
    co_await WindowEffects::instance().initialize();
    if (!self)
        co_return;
    co_await WindowEffects::instance().hideWindowControls();
    if (!self || !m_window)
        co_return;

    startRootView();
    WindowFrame &frame = WindowFrame::instance();
    frame.attach(m_window);
    StartupTrace::watch(m_window);
    // Shown once, after the frame has its size, so the window does not jump.
    frame.setMinimumSize({ 400, 700 });
    frame.presentAt({ 1200, 700 });
}

void AppEntry::startRootView()
{
    if (!m_rootView)
        return;
    QObject *created = m_rootView->beginCreate(qmlContext(this));
    if (!created) {
        qWarning().noquote() << "The root view could not be created:" << m_rootView->errorString();
        return;
    }
    if (auto *item = qobject_cast<QQuickItem *>(created))
        item->setParentItem(m_window->contentItem());
    created->setParent(m_window->contentItem());
    m_rootView->completeCreate();
}
