#include "app/platform/window/window_frame.h"

#include "app/platform/window/repeated_exposures.h"

#include <QJSEngine>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace
{
// The window's frame at `size`, centred on its screen (where it is when it has none).
QRect centredFrame(const QWindow &window, QSize size)
{
    QRect frame(window.position(), size);
    if (const QScreen *screen = window.screen())
        frame.moveCenter(screen->availableGeometry().center());
    return frame;
}
} // namespace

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
        if (!window->findChild<RepeatedExposures *>(QString(), Qt::FindDirectChildrenOnly))
            new RepeatedExposures(window);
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
        // Size and place in one change: each change of the window's geometry is a new frame of the
        // whole window, drawn at once.
        if (m_window) {
            const QSize fitted = size.expandedTo(m_window->minimumSize());
            m_window->setGeometry(centredFrame(*m_window, fitted));
        }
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
    if (m_window)
        m_window->setPosition(centredFrame(*m_window, m_window->size()).topLeft());
}

void WindowFrame::setTitle(const QString &title)
{
    if (m_window)
        m_window->setTitle(title);
}

void WindowFrame::show()
{
    // Showing a window that shows normally already changes nothing, but some platforms draw it anew.
    if (m_window && !(m_window->isVisible() && m_window->windowStates() == Qt::WindowNoState))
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
