#pragma once

#include "app/models/user/user.h"

#include <QCoro/QCoroTask>
#include <optional>

// What the settings screen asks of the rest of the app: the screen-open event, the signed-in user as
// stored here and as the server has it, signing out, deleting the account and the privacy policy.
class SettingsService
{
public:
    void trackScreenOpen() const;
    // The user stored on this machine; nothing when none is stored or it cannot be read.
    std::optional<User> storedUser() const;
    // The user from the server, then stored on this machine; throws UserServiceException.
    QCoro::Task<User> fetchUser() const;
    // Signs out (the server, the sign-in layers, the token and the user id), then forgets the rest of the
    // user's data on this machine.
    QCoro::Task<void> signOut() const;
    // Deletes the account on the server, then forgets the user's data here; a refusal keeps the data.
    QCoro::Task<void> deleteAccount() const;
    // Opens the privacy policy in the desktop's browser; a browser that cannot be opened is reported to
    // the crash reports only.
    void openPrivacyPolicy() const;
};
