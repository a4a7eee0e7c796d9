/*
 * Computes the pager's page from its scroll offset and publishes it; every publish marks the state
 * loaded.
 */
#include "app/widgets/scroll/paginated_horizontal_scroll_cubit.h"

#include <algorithm>
#include <cmath>

QVariantList PaginatedHorizontalScrollState::litDots(int count) const
{
    QVariantList dots;
    // For count 3 on page 1 this gives false, true, false.
    for (int i = 0; i < count; ++i)
        dots.append(i == currentPage());
    return dots;
}

PaginatedHorizontalScrollCubit::PaginatedHorizontalScrollCubit(QObject *parent)
    : StateHolder(parent)
{
    _initialize();
}

void PaginatedHorizontalScrollCubit::_initialize()
{
    // Starts loaded at page 0, so the first dot is lit before any scroll.
    m_state.publish({ true, 0 });
}

void PaginatedHorizontalScrollCubit::onPageChanged(int page)
{
    m_state.publish({ true, page });
}

void PaginatedHorizontalScrollCubit::onScrolled(qreal offset, qreal pageWidth, int pageCount)
{
    // Scrolls after closing are dropped, as are those with no pages or no width.
    if (pageCount <= 0 || pageWidth <= 0 || isClosed())
        return;
    onPageChanged(nearestPage(offset, pageWidth, pageCount));
}

int PaginatedHorizontalScrollCubit::nearestPage(qreal offset, qreal pageWidth, int pageCount)
{
    if (pageCount <= 0 || pageWidth <= 0 || !std::isfinite(offset))
        return 0;
    // Rounds to the nearest page: offset 250 with pages 100 wide gives 2.5, which rounds to 3; the
    // clamp keeps overscroll at either end on the first or last page.
    const auto page = std::lround(offset / pageWidth);
    return int(std::clamp<long>(page, 0, pageCount - 1));
}
