/*
 * Swaps out the pages above a clamped count, and signals the view only when pages actually go or
 * come.
 */
#include "app/router/navigator_stack.h"

#include <algorithm>

QList<RoutePage> NavigatorStack::replaceAbove(qsizetype kept, QList<RoutePage> added)
{
    kept = std::clamp<qsizetype>(kept, 0, m_pages.size());
    QList<RoutePage> removed = m_pages.mid(kept);
    std::reverse(removed.begin(), removed.end());
    // With nothing removed and nothing added, the stack stays as it is and no signal goes out.
    if (removed.isEmpty() && added.isEmpty())
        return removed;
    m_pages.resize(kept);
    m_pages.append(std::move(added));
    Q_EMIT pagesChanged(int(kept));
    return removed;
}
