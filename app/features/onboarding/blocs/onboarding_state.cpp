/*
 * Builds each kind of introduction state from a default-constructed one. Only the fields that kind
 * uses are set and the rest keep their defaults, so the defaulted equality between two states of
 * the same kind comes down to their own fields.
 */
#include "app/features/onboarding/blocs/onboarding_state.h"

const QString OnboardingStateV2::loadingMessage = QStringLiteral("Preparing your journey...");
const QString OnboardingStateV2::errorMessage = QStringLiteral("Failed to load onboarding");

OnboardingStateV2 OnboardingStateV2::loading()
{
    OnboardingStateV2 state;
    state.kind = Kind::Loading;
    state.message = loadingMessage;
    return state;
}

OnboardingStateV2 OnboardingStateV2::loaded(
    QList<OnboardingPage> pages, int currentPage, QString buttonText, bool isFirstTime, OnboardingProgress progress)
{
    OnboardingStateV2 state;
    state.kind = Kind::Loaded;
    state.pages = std::move(pages);
    state.currentPage = currentPage;
    state.buttonText = std::move(buttonText);
    state.isFirstTime = isFirstTime;
    state.progress = std::move(progress);
    return state;
}

OnboardingStateV2 OnboardingStateV2::completed(DateTime completedAt, int pageCount, bool wasShown)
{
    OnboardingStateV2 state;
    state.kind = Kind::Completed;
    state.completedAt = completedAt;
    state.pageCount = pageCount;
    state.wasShown = wasShown;
    return state;
}

OnboardingStateV2 OnboardingStateV2::failed(std::exception_ptr error)
{
    OnboardingStateV2 state;
    state.kind = Kind::Error;
    state.message = errorMessage;
    state.error = std::move(error);
    return state;
}

// Keeps the kind, pages, first-time flag and progress, and changes only the button text and page;
// the cubit calls it only on a loaded state.
OnboardingStateV2 OnboardingStateV2::copyWith(QString buttonText, int currentPage) const
{
    OnboardingStateV2 copy = *this;
    copy.buttonText = std::move(buttonText);
    copy.currentPage = currentPage;
    return copy;
}
