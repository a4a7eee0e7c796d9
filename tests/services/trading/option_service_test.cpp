/*
 * Checks the option margin rule through the shared OptionService: each case fills an Option and
 * expects the exact figure, and the last check expects instance() to return the same object every
 * time.
 */
#include "app/services/trading/option_service.h"

#include "app/models/trading/option/option_model.h"

#include <gtest/gtest.h>

TEST(OptionService, MarginIsThePremiumPlusTheLargerOfTwentyPercentLessOutOfTheMoneyAndTenPercentOfTheStrike)
{
    const struct {
        const char *side;
        double underlying, strike, mid, margin;
    } cases[] = {
        { "call", 100, 110, 1.5, 1250 }, // 20 - 10 = 10 against 11
        { "put", 100, 90, 2.0, 1200 }, // 20 - 10 = 10 against 9
        { "call", 100, 150, 0.1, 1510 }, // 20 - 50 = -30 against 15
        { "put", 100, 110, 12.0, 4200 }, // in the money: 20 + 10 = 30
        { "PUT", 100, 90, 2.0, 1200 }, // anything but "call" is a put
        { "call", 0, 0, 0, 0 },
    };
    for (const auto &c : cases) {
        Option option;
        option.side = QString::fromLatin1(c.side);
        option.underlyingPrice = c.underlying;
        option.strike = c.strike;
        option.mid = c.mid;
        // The margin is (mid + the larger figure) × 100, so the first case gives (1.5 + max(20 −
        // 10, 11)) × 100 = 1250.
        EXPECT_DOUBLE_EQ(OptionService::instance().calculateMarginRequirement(option), c.margin)
            << c.side << " " << c.strike;
    }
    EXPECT_EQ(&OptionService::instance(), &OptionService::instance());
}
