/*
 * Checks DatePickerModel's month grid under a pinned clock and time zone. start takes the first
 * selectable day, the day to select and the last selectable day. From that range the model builds
 * its day cells, the month title, paging and selection.
 */
#include "app/widgets/inputs/date_picker_model.h"

#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace
{
// The keys of the month's selectable days.
QStringList enabledDays(const DatePickerModel &model)
{
    QStringList keys;
    // Blank padding cells have no "enabled" flag, so they are never counted.
    for (const QVariant &cell : model.days()) {
        if (cell.toMap().value(QStringLiteral("enabled")).toBool())
            keys << cell.toMap().value(QStringLiteral("key")).toString();
    }
    return keys;
}
} // namespace

TEST(DatePickerModel, AMonthGridWithinTheRange)
{
    // 23:30 on 20 March in New York is already the 21st in UTC. The "today" cell must still be 20
    // March, index 5 + 19 = 24.
    ScopedTimeZone zone("America/New_York");
    PinnedClock clock(DateTime::local(2024, 3, 20, 23, 30));
    DatePickerModel model;
    model.start(QStringLiteral("2024-02-27"), QStringLiteral("2024-03-05"), QStringLiteral("2024-03-20"));
    EXPECT_EQ(model.title(), "March 2024");
    const QVariantList days = model.days();
    // 42 cells are six weeks of seven days.
    ASSERT_EQ(days.size(), 42);
    // 1 March 2024 is a Friday: five blank cells before it.
    EXPECT_EQ(days[4].toMap().value(QStringLiteral("key")), "");
    EXPECT_EQ(days[5].toMap().value(QStringLiteral("key")), "2024-03-01");
    // Index 9 is 5 blanks + 4, which is 5 March, the day passed as the second argument.
    EXPECT_TRUE(days[9].toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_TRUE(days[24].toMap().value(QStringLiteral("today")).toBool());
    // 1 to 20 March are enabled, 20 days, and no later month can be reached.
    EXPECT_EQ(enabledDays(model).size(), 20);
    EXPECT_EQ(enabledDays(model).last(), "2024-03-20");
    EXPECT_FALSE(model.canGoForward());

    ASSERT_TRUE(model.canGoBack());
    model.previousMonth();
    EXPECT_EQ(enabledDays(model), (QStringList { "2024-02-27", "2024-02-28", "2024-02-29" }));
    EXPECT_FALSE(model.canGoBack());

    model.select(QStringLiteral("2024-02-26")); // before the range
    // A day outside the range is refused and the earlier selection stays.
    EXPECT_EQ(model.selectedDay(), "2024-03-05");
    model.select(QStringLiteral("2024-02-28"));
    EXPECT_EQ(model.selectedDay(), "2024-02-28");
}

TEST(DatePickerModel, ARangeThatEndsBeforeItStartsIsItsLastDay)
{
    PinnedClock clock(DateTime::local(2024, 3, 20, 12, 0));
    DatePickerModel model;
    // The first day, 2 April, lies after the last day, 20 March, so only 20 March remains
    // selectable and is selected.
    model.start(QStringLiteral("2024-04-02"), QStringLiteral("2024-04-02"), QStringLiteral("2024-03-20"));
    EXPECT_EQ(enabledDays(model), QStringList { "2024-03-20" });
    EXPECT_EQ(model.selectedDay(), "2024-03-20");
}
