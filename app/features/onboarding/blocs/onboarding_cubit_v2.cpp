/*
 * Drives the introduction's state cell from the onboarding service. initialize chooses between
 * completed and the page list, the carousel then reports positions that become page updates, and a
 * skip completes the introduction. User actions run through _guarded, so a failing store or
 * analytics call is logged and reported while the published state stays as it was. Only initialize
 * turns a failure into the failed state.
 */
#include "app/features/onboarding/blocs/onboarding_cubit_v2.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <algorithm>
#include <cmath>

OnboardingCubitV2::OnboardingCubitV2(QObject *parent)
    : StateHolder(parent)
{
}

void OnboardingCubitV2::initialize()
{
    try {
        // Published first, so the view shows progress while the store is read.
        m_state.publish(OnboardingStateV2::loading());
        m_service.trackScreenOpen();
        if (!m_service.shouldShowOnboarding()) {
            // Not shown: no pages and wasShown false.
            m_state.publish(OnboardingStateV2::completed(Clock::now(), 0, false));
            return;
        }
        QList<OnboardingPage> pages = m_service.getOnboardingContent();
        const OnboardingProgress progress = m_service.getOnboardingProgress();
        const int pageCount = int(pages.size());
        // A stored page beyond the pages (an older version had other pages) starts at the nearest one.
        const int page = std::clamp(progress.lastViewedPage, 0, std::max(0, pageCount - 1));
        const QString title = pages.isEmpty() ? QString() : pages[page].title;
        m_state.publish(OnboardingStateV2::loaded(std::move(pages),
            page,
            OnboardingService::buttonText(page, pageCount),
            m_service.isFirstTimeUser(),
            progress));
        if (pageCount > 0)
            m_service.trackPageView(page, title);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Failed to initialize onboarding: ") + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
        // The failed state is published only while the holder is open.
        if (!isClosed())
            m_state.publish(OnboardingStateV2::failed(error));
    }
}

void OnboardingCubitV2::updatePage(int page)
{
    if (!state().isLoaded())
        return;
    // The page is stored as given; initialize clamps it to the pages on the next load.
    m_service.saveProgress(page);
    const int pageCount = int(state().pages.size());
    if (page >= 0 && page < pageCount)
        m_service.trackPageView(page, state().pages[page].title);
    m_state.publish(state().copyWith(OnboardingService::buttonText(page, pageCount), page));
}

void OnboardingCubitV2::onPagePosition(qreal position)
{
    // Floors the fractional carousel position, so 1.7 stays page 1 until it reaches 2.0; NaN or
    // infinity count as page 0.
    const int page = std::isfinite(position) ? int(std::floor(position)) : 0;
    // Positions within the current page return here, so scrolling does not repeat the save and the
    // page view.
    if (!state().isLoaded() || page == state().currentPage)
        return;
    _guarded([this, page] { updatePage(page); });
}

void OnboardingCubitV2::skipOnboarding()
{
    if (!state().isLoaded())
        return;
    _guarded([this] {
        const int pageCount = int(state().pages.size());
        // Tracked before completion, so the skip reports the page the user left from.
        m_service.trackSkip(state().currentPage, pageCount);
        m_service.markOnboardingCompleted();
        m_state.publish(OnboardingStateV2::completed(Clock::now(), pageCount, true));
    });
}

template <typename Action> void OnboardingCubitV2::_guarded(Action action)
{
    try {
        action();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
    }
}
