/*
 * Hosts one outside item at a time: setContent() hands back the old item before parenting the new
 * one, and each resize of the slot refits the content to its top-left corner and full size.
 */
#include "app/widgets/scroll/page_slot.h"

PageSlot::~PageSlot()
{
    // Hands the content back before the slot goes.
    release();
}

void PageSlot::setContent(QQuickItem *content)
{
    if (content == m_content)
        return;
    release();
    m_content = content;
    if (m_content) {
        m_content->setParentItem(this);
        fit();
    }
    Q_EMIT contentChanged();
}

void PageSlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fit();
}

void PageSlot::release()
{
    // Lets go only while the content is still parented here; an item that has been moved elsewhere
    // stays where it is.
    if (m_content && m_content->parentItem() == this)
        m_content->setParentItem(nullptr);
}

void PageSlot::fit()
{
    if (!m_content)
        return;
    m_content->setPosition({ 0, 0 });
    m_content->setSize(size());
}
