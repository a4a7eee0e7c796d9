#pragma once

#include "app/features/onboarding/services/onboarding_page.h"

#include <QList>
#include <QVariantMap>

// Whether the introduction is to be shown, its pages, the progress kept in the preference store, and its
// analytics. Everything is synchronous; reading the store before the environment is initialised throws
// StateError.
class OnboardingService
{
public:
    static const QString completedKey;
    static const QString completedDateKey;
    static const QString lastPageKey;
    // Accounts older than this many whole days skip the introduction.
    static constexpr int64_t maxAccountAgeDays = 7;

    // True until the introduction was completed.
    bool isFirstTimeUser() const;
    // A first-time user whose account, if one is stored, is at most seven whole days old. An older one
    // marks the introduction completed.
    bool shouldShowOnboarding() const;
    QList<OnboardingPage> getOnboardingContent() const;
    OnboardingProgress getOnboardingProgress() const;
    // Completed now (the local date and time).
    void markOnboardingCompleted() const;
    void saveProgress(int page) const;

    void trackScreenOpen() const;
    void trackPageView(int page, const QString &title) const;
    void trackSkip(int page, int pageCount) const;

    // The properties of "Onboarding Skip": how far the user came, as a share of the pages.
    static QVariantMap skipProperties(int page, int pageCount);
    // "Get started" on the last page, "Let's go" on the first, "Continue" in between.
    static QString buttonText(int page, int pageCount);
};
