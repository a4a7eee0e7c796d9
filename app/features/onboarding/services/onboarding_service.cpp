/*
 * Keeps the introduction's progress under three preference keys and decides whether it is shown,
 * using the completion flag and the age of the locally stored user. The pages are a fixed list
 * built on each call. The tracking calls send analytics events, while skipProperties and
 * buttonText touch neither the store nor analytics.
 */
#include "app/features/onboarding/services/onboarding_service.h"

#include "app/core/clock.h"
#include "app/core/date_time.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"

#include <cmath>

const QString OnboardingService::completedKey = QStringLiteral("onboarding_completed");
const QString OnboardingService::completedDateKey = QStringLiteral("onboarding_completed_date");
const QString OnboardingService::lastPageKey = QStringLiteral("onboarding_last_page");

namespace
{
void trackOnboarding(const QString &event, QVariantMap properties)
{
    Environment::instance().mixpanelTrack(event, properties);
}
} // namespace

bool OnboardingService::isFirstTimeUser() const
{
    // A missing flag counts as not completed, so a fresh install is a first-time user.
    return !appPrefs().getBool(completedKey).value_or(false);
}

bool OnboardingService::shouldShowOnboarding() const
{
    if (!isFirstTimeUser())
        return false;
    const std::optional<User> user = UserStorageHelper::getLocalUserData();
    // With no stored user, or no creation time, the account age is unknown and the introduction is
    // shown.
    if (!user || !user->createdAt)
        return true;
    // Integer division drops the partial day: 7 days and 23 hours counts as 7 and is still shown,
    // while 8 days is not. A creation time in the future gives a negative age, which is shown.
    const int64_t days = Clock::now().differenceInMicroseconds(*user->createdAt) / DateTime::microsecondsPerDay;
    if (days > maxAccountAgeDays) {
        // Written from this const query, so the next isFirstTimeUser already returns false for an
        // older account.
        markOnboardingCompleted();
        return false;
    }
    return true;
}

QList<OnboardingPage> OnboardingService::getOnboardingContent() const
{
    return {
        { QStringLiteral("assets/screenshots/mob-search.jpg"),
            QStringLiteral("Stop losing money!"),
            QStringLiteral("We scan whole market and show you the best option trades among all companies, "
                           "expirations and strikes.") },
        { QStringLiteral("assets/screenshots/mob-searching.jpg"),
            QStringLiteral("Spend less time trading"),
            QStringLiteral("Our scanner is 100% automated. Select companies and strategies, and we will find best "
                           "trades for you.") },
        { QStringLiteral("assets/screenshots/mobile-trade-2.jpg"),
            QStringLiteral("Trade your favorites"),
            QStringLiteral("Select and work only with your favorite companies and strategies") },
        { QStringLiteral("assets/screenshots/mob-trades-full.jpg"),
            QStringLiteral("Trade on your terms"),
            QStringLiteral("Adjust strategy parameters to your needs and trade on your terms.") },
        { QStringLiteral("assets/screenshots/mobile-trade.jpg"),
            QStringLiteral("Learn!"),
            QStringLiteral("We show detailed info about companies and strategies, so you always know what you "
                           "trade.") },
    };
}

OnboardingProgress OnboardingService::getOnboardingProgress() const
{
    const PreferenceStore &store = appPrefs();
    // Follows the field order: the completed flag, the date string when one is stored, and the
    // last page, which is 0 when absent.
    return { store.getBool(completedKey).value_or(false),
        store.getString(completedDateKey),
        int(store.getInt(lastPageKey).value_or(0)) };
}

void OnboardingService::markOnboardingCompleted() const
{
    PreferenceStore &store = appPrefs();
    store.setBool(completedKey, true);
    // Stored as local time in ISO 8601.
    store.setString(completedDateKey, Clock::now().toLocal().toIso8601());
}

void OnboardingService::saveProgress(int page) const
{
    appPrefs().setInt(lastPageKey, page);
}

void OnboardingService::trackScreenOpen() const
{
    trackOnboarding(QStringLiteral("Screen Open"),
        { { QStringLiteral("screen"), QStringLiteral("Onboarding") },
            { QStringLiteral("matomoName"), QStringLiteral("Onboarding") },
            { QStringLiteral("matomoAction"), QString() },
            { QStringLiteral("isFirstTime"), isFirstTimeUser() } });
}

void OnboardingService::trackPageView(int page, const QString &title) const
{
    trackOnboarding(QStringLiteral("Onboarding Page View"),
        { { QStringLiteral("pageIndex"), page },
            { QStringLiteral("pageTitle"), title },
            { QStringLiteral("screen"), QString(QStringLiteral("Onboarding Page ") + QString::number(page)) } });
}

void OnboardingService::trackSkip(int page, int pageCount) const
{
    trackOnboarding(QStringLiteral("Onboarding Skip"), skipProperties(page, pageCount));
}

QVariantMap OnboardingService::skipProperties(int page, int pageCount)
{
    const QString name = QStringLiteral("Onboarding Skip");
    // Page 2 of 5 gives 40, and page 1 of 8 gives 12.5, which rounds to 13. No pages give 0
    // instead of a division by zero.
    const double share = pageCount > 0 ? double(page) / double(pageCount) * 100.0 : 0.0;
    return { { QStringLiteral("screen"), name },
        { QStringLiteral("matomoName"), name },
        { QStringLiteral("matomoAction"), name },
        { QStringLiteral("skippedFromPage"), page },
        { QStringLiteral("totalPages"), pageCount },
        // std::round rounds halves away from zero.
        { QStringLiteral("completionPercentage"), int(std::round(share)) } };
}

QString OnboardingService::buttonText(int page, int pageCount)
{
    // Checked before the first-page case, so a one-page introduction reads "Get started" on page
    // 0; with no pages, page 0 reads "Let's go".
    if (page == pageCount - 1)
        return QStringLiteral("Get started");
    return page == 0 ? QStringLiteral("Let's go") : QStringLiteral("Continue");
}
