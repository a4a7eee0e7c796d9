/*
 * Builds the countdown label for the verification screen, empty whenever resend is open.
 */
#include "app/features/auth/blocs/login_verification_state.h"

#include "app/utils/number_format.h"

QString LoginVerificationState::countdownText() const
{
    return isResendLocked() ? QStringLiteral("00:") + NumberFormat::qGrouped(secondsLeft, 0) : QString();
}
