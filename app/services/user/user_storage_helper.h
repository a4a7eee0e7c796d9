#pragma once

#include "app/models/user/user.h"

#include <QCoro/QCoroTask>
#include <optional>

// The signed-in user's copy on this machine. Nothing here throws: failures are written to the
// development log and the operation ends.
namespace UserStorageHelper
{
// The stored user, or nothing when none is stored or it cannot be read.
std::optional<User> getLocalUserData();
// Stores the user's JSON, id, login (e-mail, else phone), display name and user name, in that order.
QCoro::Task<void> saveCurrentUserData(User user);
// Hands the stored user (id and e-mail, else phone) to the environment's crash reports; nothing when
// none is stored.
void identifyLocalUser();
// Removes everything that identifies the signed-in user, the access token included.
QCoro::Task<void> clearUserData();
// Writes the user's id, JSON, login, display name and user name (the last three only when set); throws
// when the preference store cannot be used. The store updates its memory at once, so readers see the
// new values as soon as this returns.
void writeUser(const User &user);
} // namespace UserStorageHelper
