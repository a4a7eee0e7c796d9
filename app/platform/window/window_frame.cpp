#include "app/platform/window/window_frame.h"

#include <QJSEngine>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWindow>

WindowFrame &WindowFrame::instance()
{
    static WindowFrame *frame = new WindowFrame; // lives for the process
    return *frame;
}

WindowFrame *WindowFrame::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowFrame::attach(QWindow *window)
{
    disconnect(m_stateConnection);
    m_window = window;
    if (window) {
        window->setFlag(Qt::FramelessWindowHint);
        m_stateConnection = connect(window, &QWindow::windowStateChanged, this, &WindowFrame::maximizedChanged);
    }
    Q_EMIT maximizedChanged();
}

void WindowFrame::waitUntilReadyToShow(std::function<void()> ready)
{
    if (!m_window)
        return;
    m_window->create();
    QTimer::singleShot(0, m_window, std::move(ready));
}

void WindowFrame::presentAt(QSize size)
{
    waitUntilReadyToShow([this, size] {
        setSize(size);
        center();
        setTitle(QStringLiteral("Orvantis"));
        show();
    });
}

void WindowFrame::setMinimumSize(QSize size)
{
    if (m_window)
        m_window->setMinimumSize(size);
}

void WindowFrame::setSize(QSize size)
{
    if (m_window)
        m_window->resize(size.expandedTo(m_window->minimumSize()));
}

void WindowFrame::center()
{
    if (!m_window || !m_window->screen())
        return;
    QRect frame(m_window->position(), m_window->size());
    frame.moveCenter(m_window->screen()->availableGeometry().center());
    m_window->setPosition(frame.topLeft());
}

void WindowFrame::setTitle(const QString &title)
{
    if (m_window)
        m_window->setTitle(title);
}

void WindowFrame::show()
{
    if (m_window)
        m_window->show();
}

bool WindowFrame::isMaximized() const
{
    return m_window && m_window->windowStates().testFlag(Qt::WindowMaximized);
}

void WindowFrame::minimize()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowFrame::toggleMaximize()
{
    if (!m_window)
        return;
    if (isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void WindowFrame::close()
{
    if (m_window)
        m_window->close();
}

void WindowFrame::startDrag()
{
    if (m_window)
        m_window->startSystemMove();
}
