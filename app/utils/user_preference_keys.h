#pragma once

#include <QString>

// Where the signed-in user's local copy lives. The access token itself is kept in the secure store
// (under the same name as the legacy preference it may have been migrated from).
namespace UserPreferenceKeys
{
inline const QString userId = QStringLiteral("user_id_nodejs");
inline const QString user = QStringLiteral("user");
inline const QString login = QStringLiteral("user_login_nodejs");
inline const QString displayName = QStringLiteral("user_name_nodejs");
inline const QString username = QStringLiteral("unique_username_nodejs");
inline const QString lastLoginMethod = QStringLiteral("last_login_method");
} // namespace UserPreferenceKeys
