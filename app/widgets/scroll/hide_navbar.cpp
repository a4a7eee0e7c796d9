/*
 * Follows each attached view's last contentY and turns its scrolling into the bar's visibility.
 * attach() records the starting position and connects by signal name, so any object with a
 * contentYChanged signal and a contentY property can be attached. detach() drops both the entry
 * and every connection from that view.
 */
#include "app/widgets/scroll/hide_navbar.h"

#include <QVariant>

namespace
{
qreal contentY(const QObject *view)
{
    return view->property("contentY").toReal();
}
} // namespace

void HideNavbar::attach(QObject *scrollView)
{
    if (!scrollView)
        return;
    // A view attached twice is kept and connected once.
    for (const Attached &attached : m_attached) {
        if (attached.view == scrollView)
            return;
    }
    m_attached.append({ scrollView, contentY(scrollView) });
    connect(scrollView, SIGNAL(contentYChanged()), this, SLOT(onScrolled()));
}

void HideNavbar::detach(QObject *scrollView)
{
    if (!scrollView)
        return;
    disconnect(scrollView, nullptr, this, nullptr);
    m_attached.removeIf([scrollView](const Attached &attached) { return attached.view == scrollView; });
}

void HideNavbar::onScrolled()
{
    // Entries whose view has been destroyed drop out first, so they do not count in the size test
    // below.
    m_attached.removeIf([](const Attached &attached) { return !attached.view; });
    for (Attached &attached : m_attached) {
        if (attached.view != sender())
            continue;
        const qreal y = contentY(attached.view);
        const qreal delta = y - attached.lastY;
        // lastY is updated even when the move is then ignored, so the next delta starts from the
        // current position.
        attached.lastY = y;
        // With two views on one controller there is no single direction to follow.
        if (m_attached.size() != 1 || delta == 0)
            return;
        // contentY falling shows the bars: 120 to 80 gives -40 and shows, while 80 to 120 hides.
        setVisible(delta < 0);
        return;
    }
}

void HideNavbar::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT isVisibleChanged();
}
