#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The access token, kept in the secure credential store under "user_access_token_nodejs". Instances
// hold nothing: every one reads and writes the same entry of SecureStore::instance().
class SecureStorageTokenStorage
{
public:
    static const QString tokenKey;

    // The stored token, or nullopt when there is none or the store fails. A token that an earlier
    // installation left in the preference store is removed from it in every case (also when the secure
    // store cannot be read), and moved into the secure store when that takes it (the keychain, or the
    // session's memory where no keychain works); it is the token when it moved.
    QCoro::Task<std::optional<QString>> getToken() const;
    QCoro::Task<void> saveToken(QString token) const;
    QCoro::Task<void> deleteToken() const;

    // Answers at once from the secure store's in-memory copy: true when a token was last read or
    // written and not removed since. Start-up reads the token once (getToken) so that this holds.
    static bool hasToken();
};
