#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/onboarding/blocs/onboarding_state.h"
#include "app/features/onboarding/services/onboarding_service.h"

#include <QtQml/qqmlregistration.h>

// Holder of the introduction: decides whether it is shown, follows the page the user is on and
// completes it when the user skips or finishes. Lives as long as its screen.
class OnboardingCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OnboardingStateV2 state READ state NOTIFY stateChanged)

public:
    explicit OnboardingCubitV2(QObject *parent = nullptr);

    const OnboardingStateV2 &state() const { return m_state.get(); }

    // Loading, then the pages (from the last page viewed), completed when they are not to be shown, or
    // failed. Never throws.
    Q_INVOKABLE void initialize();
    // The user is on page `page`: remembered, and recorded as a page view. Only while the pages show.
    void updatePage(int page);
    // The carousel stands at `position` (in pages): a page the user has reached counts once.
    Q_INVOKABLE void onPagePosition(qreal position);
    // Completes the introduction from the current page. Only while the pages show.
    Q_INVOKABLE void skipOnboarding();

private:
    // Runs a user action; its failure is reported instead of reaching the view.
    template <typename Action> void _guarded(Action action);

    OnboardingService m_service;
    StateCell<OnboardingStateV2> m_state { *this };
};
