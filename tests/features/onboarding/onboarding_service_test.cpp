/*
 * Tests OnboardingService. shouldShowOnboarding decides from the stored account's age, and hiding
 * onboarding for an old account also marks it completed for good. Progress (completion flag, date
 * and last page) is persisted in preferences and read back with defaults. The service also
 * supplies five content pages whose images must exist as Qt resources. Two static helpers are
 * tested on their own: the button text for a page, and the analytics properties recorded on skip.
 */
#include "app/features/onboarding/services/onboarding_service.h"

#include "app/services/user/user_storage_helper.h"
#include "app/widgets/theme/app_assets.h"
#include "support/pinned_clock.h"
#include "support/test_environment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
// The pinned local instant; completion dates are stored as its local ISO text with milliseconds.
const DateTime onboardingServiceNow = DateTime::local(2025, 3, 10, 12, 0);

// Stores a user whose creation timestamps both equal createdAt, so the service reads the account
// age from it.
void storeAccountCreated(DateTime createdAt)
{
    UserStorageHelper::writeUser(User(QStringLiteral("u1"), createdAt, createdAt));
}

class OnboardingServiceTest : public testing::Test
{
protected:
    TestEnvironment env;
    PinnedClock clock { onboardingServiceNow };
    OnboardingService service;
};
} // namespace

TEST_F(OnboardingServiceTest, ShownToNewcomersUntilTheAccountIsMoreThanSevenWholeDaysOld)
{
    // With no stored user, onboarding is shown.
    EXPECT_TRUE(service.shouldShowOnboarding()); // no account stored

    // One hour in microseconds (3,600 s × 1,000,000), since ages are applied with addMicroseconds.
    const int64_t hour = 3'600'000'000LL;
    // Seven days and 23 hours is still shown, so only whole days count. An account created 48
    // hours in the future is also shown. Eight whole days hides onboarding.
    const QList<std::pair<int64_t, bool>> ages {
        { 7 * 24 * hour + 23 * hour, true }, { -48 * hour, true }, { 8 * 24 * hour, false }
    };
    for (const auto &[age, shown] : ages) {
        storeAccountCreated(onboardingServiceNow.addMicroseconds(-age));
        // The age in hours is streamed so that a failure names its case.
        EXPECT_EQ(service.shouldShowOnboarding(), shown) << age / hour << " hours";
    }
    // The old account completed it for good.
    EXPECT_EQ(service.getOnboardingProgress().isCompleted, true);
    EXPECT_EQ(service.getOnboardingProgress().completedDate, QStringLiteral("2025-03-10T12:00:00.000"));
    // Once completed, even a brand-new account sees no onboarding and is not first-time, so
    // completion outranks age.
    storeAccountCreated(onboardingServiceNow);
    EXPECT_FALSE(service.shouldShowOnboarding());
    EXPECT_FALSE(service.isFirstTimeUser());
}

TEST_F(OnboardingServiceTest, ProgressReadsDefaultsUntilSomethingWasStored)
{
    // Until something is stored, progress reads as not completed, with no date and page 0.
    // saveProgress and markOnboardingCompleted write separate fields, and both are read back
    // together.
    EXPECT_EQ(service.getOnboardingProgress(), (OnboardingProgress { false, std::nullopt, 0 }));
    service.saveProgress(3);
    service.markOnboardingCompleted();
    EXPECT_EQ(
        service.getOnboardingProgress(), (OnboardingProgress { true, QStringLiteral("2025-03-10T12:00:00.000"), 3 }));
}

TEST_F(OnboardingServiceTest, FivePagesWhoseImagesShipWithTheApp)
{
    const QList<OnboardingPage> pages = service.getOnboardingContent();
    ASSERT_EQ(pages.size(), 5);
    EXPECT_EQ(pages[0].title, QStringLiteral("Stop losing money!"));
    EXPECT_EQ(pages[3].title, QStringLiteral("Trade on your terms"));
    EXPECT_EQ(pages[4].subtitle,
        QStringLiteral("We show detailed info about companies and strategies, so you always know what you trade."));
    for (const OnboardingPage &page : pages) {
        const QUrl url = AppAssets::url(page.imageAsset);
        // AppAssets::url maps an asset to a URL whose path, prefixed by ':', is a Qt resource
        // path, so QFile can check that the image is bundled.
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << url.toString().toStdString();
    }
}

TEST(OnboardingService, TheButtonSaysWhereThePageStands)
{
    // Page 0 says "Let's go" unless it is also the last page (0 of 1 says "Get started"). The last
    // page says "Get started". Every other page says "Continue", including page 7 of 5.
    const QList<std::tuple<int, int, const char *>> cases { { 0, 5, "Let's go" },
        { 1, 5, "Continue" },
        { 3, 5, "Continue" },
        { 4, 5, "Get started" },
        { 0, 1, "Get started" },
        { 7, 5, "Continue" } };
    for (const auto &[page, count, text] : cases)
        EXPECT_EQ(OnboardingService::buttonText(page, count), QLatin1String(text)) << page << " of " << count;
}

TEST(OnboardingService, SkippingRecordsHowFarTheUserCameInWholePercent)
{
    // The percentage is page / count × 100 rounded to a whole number, with halves rounding up: 1
    // of 8 gives 12.5 and so 13, 2 of 3 gives 66.7 and so 67, and 4 of 5 gives 80.
    const QList<std::tuple<int, int, int>> cases { { 0, 5, 0 }, { 4, 5, 80 }, { 1, 8, 13 }, { 2, 3, 67 } };
    for (const auto &[page, count, percent] : cases) {
        const QVariantMap properties = OnboardingService::skipProperties(page, count);
        EXPECT_EQ(properties.value(QStringLiteral("completionPercentage")), percent) << page << " of " << count;
        EXPECT_EQ(properties.value(QStringLiteral("skippedFromPage")), page);
        EXPECT_EQ(properties.value(QStringLiteral("totalPages")), count);
        EXPECT_EQ(properties.value(QStringLiteral("matomoName")), QStringLiteral("Onboarding Skip"));
    }
}
