#include "app/services/market/market_hours.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

TEST(MarketHours, RegularSessionOnNewYorksClockWhateverTheHostZone)
{
    const ScopedTimeZone tokyo("Asia/Tokyo");
    struct Case {
        const char *instant;
        bool open;
    } cases[] = {
        { "2026-01-13T14:30:00Z", false }, // Tuesday 09:30:00 in New York (UTC-5)
        { "2026-01-13T14:30:01Z", true },
        { "2026-01-13T20:59:59Z", true }, // 15:59:59
        { "2026-01-13T21:00:00Z", false }, // 16:00:00
        { "2026-07-14T13:35:00Z", true }, // 09:35 under daylight saving (UTC-4)
        { "2026-07-14T20:30:00Z", false }, // 16:30 under daylight saving
        { "2026-01-17T17:00:00Z", false }, // Saturday noon
        { "2026-01-18T17:00:00Z", false }, // Sunday noon
        { "2026-01-16T20:00:00Z", true }, // Friday 15:00 in New York, Saturday 05:00 in Tokyo
    };
    for (const Case &c : cases)
        EXPECT_EQ(MarketHours::isOpen(*DateTime::tryParse(c.instant)), c.open) << c.instant;
}
