/*
 * Reports whether an item is laid out by checking that no polish is pending on it, on any item
 * above it, or on any item below it at any depth.
 */
#include "layout_probe.h"

#include <QtQuickTest/quicktest.h>

namespace
{
// Searches depth-first and returns at the first descendant that still waits for its polish.
bool polishPendingBelow(const QQuickItem *item)
{
    for (const QQuickItem *child : item->childItems()) {
        if (QQuickTest::qIsPolishScheduled(child) || polishPendingBelow(child))
            return true;
    }
    return false;
}
} // namespace

bool LayoutProbe::laidOut(QQuickItem *item) const
{
    for (const QQuickItem *above = item; above; above = above->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(above))
            return false;
    }
    return !polishPendingBelow(item);
}
