/*
 * Checks the cubit that follows which page of a horizontal pager is nearest to the scroll offset.
 * nearestPage maps an offset, page width and page count to a page index. onScrolled feeds it and
 * emits a state only when the page changes.
 */
#include "app/widgets/scroll/paginated_horizontal_scroll_cubit.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

TEST(PaginatedHorizontalScrollCubit, StartsOnTheFirstPageAndFollowsTheNearestPage)
{
    PaginatedHorizontalScrollCubit cubit;
    EXPECT_TRUE(cubit.state().isLoaded);
    EXPECT_EQ(cubit.state().currentPage(), 0);
    EXPECT_EQ(PaginatedHorizontalScrollState {}.currentPage(), 0); // the initial state counts as page 0

    QSignalSpy spy(&cubit, &StateHolder::stateChanged);
    // 140 / 300 is 0.47, which rounds to page 0, so no state is emitted. 160 / 300 is 0.53, giving
    // page 1, and 590 / 300 is 1.97, giving page 2. That makes two emissions.
    cubit.onScrolled(140, 300, 3); // not yet halfway to page 1
    cubit.onScrolled(160, 300, 3);
    cubit.onScrolled(590, 300, 3);
    EXPECT_EQ(cubit.state().currentPage(), 2);
    EXPECT_EQ(spy.count(), 2);
}

TEST(PaginatedHorizontalScrollCubit, NearestPageStaysWithinThePages)
{
    struct Case {
        double offset, width;
        int count, page;
    };
    // Results are clamped to 0 to count - 1. A zero width, zero pages or a NaN offset all give
    // page 0.
    for (const Case &c : { Case { 0, 300, 3, 0 },
             Case { 149, 300, 3, 0 },
             Case { 151, 300, 3, 1 },
             Case { -80, 300, 3, 0 }, // overscroll before the first page
             Case { 2000, 300, 3, 2 }, // and after the last
             Case { 100, 0, 3, 0 }, // not laid out yet
             Case { 100, 300, 0, 0 }, // no pages
             Case { NAN, 300, 3, 0 } }) {
        SCOPED_TRACE(testing::Message() << c.offset << " / " << c.width << " of " << c.count);
        EXPECT_EQ(PaginatedHorizontalScrollCubit::nearestPage(c.offset, c.width, c.count), c.page);
    }
}

TEST(PaginatedHorizontalScrollCubit, ScrollingAfterCloseIsIgnored)
{
    PaginatedHorizontalScrollCubit cubit;
    cubit.close();
    // After close, scrolling neither throws nor moves the page.
    EXPECT_NO_THROW(cubit.onScrolled(300, 300, 3));
    EXPECT_EQ(cubit.state().currentPage(), 0);
}
