/*
 * Drives the settings screen's state: Loading, then Loaded with entries built first from the
 * stored user and then from the server's user, or Error. A tap is matched against the entry titles
 * and becomes a navigation signal, the privacy page, sign-out or a delete confirmation. Sign-out
 * and deletion use the same request slot and both end in `_leave`, which clears the app-wide user
 * before `signedOut`.
 */
#include "app/features/user/blocs/settings_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

namespace
{
SettingsState stateOf(SettingsState::Kind kind, QString message = {})
{
    SettingsState state;
    state.kind = kind;
    state.message = std::move(message);
    return state;
}
} // namespace

QList<SettingsEntry> SettingsState::entriesWith(qsizetype companyCount, qsizetype strategyCount)
{
    // tap matches these titles, so each string is both the text shown and the key. Only the first
    // two entries carry counts: a watchlist of 3 and 2 strategies give the values "3" and "2".
    return {
        { QString::fromUtf8(companies), QString::number(companyCount), true },
        { QString::fromUtf8(strategies), QString::number(strategyCount), true },
        { QString::fromUtf8(filterOptions), QString(), true },
        { QString::fromUtf8(privacyPolicy), QString(), true },
        { QString::fromUtf8(signOut), QString(), false },
        { QString::fromUtf8(deleteAccount), QString(), false },
    };
}

QVariantList SettingsState::entryList() const
{
    QVariantList list;
    // QML reads the entries as a QVariantList of SettingsEntry gadgets.
    for (const SettingsEntry &entry : entries)
        list.append(QVariant::fromValue(entry));
    return list;
}

SettingsCubit::SettingsCubit(QObject *parent)
    : StateHolder(parent)
{
}

void SettingsCubit::setMyUser(MyUserCubit *myUser)
{
    // Setting the same holder again emits nothing.
    if (m_myUser == myUser)
        return;
    m_myUser = myUser;
    Q_EMIT myUserChanged();
}

void SettingsCubit::initialize()
{
    m_service.trackScreenOpen();
    updateUserData();
}

void SettingsCubit::updateUserData()
{
    m_state.publish(stateOf(SettingsState::Kind::Loading));
    const std::optional<User> stored = m_service.storedUser();
    // The stored user, or nobody, is published at once as Loaded, so the entries show before the
    // server answers. With nobody stored, both counts are 0.
    _publishUser(stored);
    launchEach(
        m_service.fetchUser(),
        [this](User user) {
            if (m_myUser)
                m_myUser->publish(user);
            // A sign-out or deletion that failed while the profile was on its way stays on screen.
            if (!state().isError())
                _publishUser(user);
        },
        [this, stored](std::exception_ptr error) {
            // The user republished here is the one stored when this call began, not whatever the
            // state holds now.
            if (stored)
                _publishUser(stored);
            else
                m_state.publish(stateOf(SettingsState::Kind::Error, QString::fromStdString(errorText(error))));
        });
}

void SettingsCubit::tap(const QString &title)
{
    // Taps during Loading or Error are dropped, so the list stays inert after a failed sign-out
    // until updateUserData runs again.
    if (!state().isLoaded())
        return;
    // The titles contain emoji, so they are compared as UTF-8 bytes against the constants.
    const QByteArray entry = title.toUtf8();
    // The third argument asks for updateUserData once the page closes. The companies and
    // strategies pages can change the counts; the filter options page does not.
    if (entry == SettingsState::companies)
        Q_EMIT navigationRequested(
            QStringLiteral("/companies"), { { QStringLiteral("isSearchSettingsMode"), true } }, true);
    else if (entry == SettingsState::strategies)
        Q_EMIT navigationRequested(
            QStringLiteral("/strategies"), { { QStringLiteral("isSearchSettingsMode"), true } }, true);
    else if (entry == SettingsState::filterOptions)
        Q_EMIT navigationRequested(
            QStringLiteral("/strategies"), { { QStringLiteral("isFilterOptions"), true } }, false);
    else if (entry == SettingsState::privacyPolicy)
        m_service.openPrivacyPolicy();
    else if (entry == SettingsState::signOut)
        signOut();
    else if (entry == SettingsState::deleteAccount)
        Q_EMIT deleteConfirmationRequested();
}

void SettingsCubit::signOut()
{
    launch(
        m_account,
        m_service.signOut(),
        [this] { _leave(); },
        [this](std::exception_ptr error) {
            Environment::instance().appLog().e(
                QStringLiteral("Error signing out: ") + QString::fromStdString(errorText(error)));
            // The log keeps the underlying error text, while the screen's error state shows a
            // short message and replaces the entries.
            m_state.publish(stateOf(SettingsState::Kind::Error, QStringLiteral("Failed to sign out")));
        });
}

void SettingsCubit::deleteAccount()
{
    launch(
        m_account,
        m_service.deleteAccount(),
        [this] { _leave(); },
        [this](std::exception_ptr error) {
            Environment::instance().appLog().e(
                QStringLiteral("Error deleting account: ") + QString::fromStdString(errorText(error)));
            m_state.publish(stateOf(SettingsState::Kind::Error, QStringLiteral("Failed to delete account")));
        });
}

void SettingsCubit::_publishUser(const std::optional<User> &user)
{
    // Without a user, userJson stays {}.
    SettingsState next = stateOf(SettingsState::Kind::Loaded);
    if (user) {
        next.userJson = user->toJson();
        // The companies count is the size of the user's watchlist.
        next.entries = SettingsState::entriesWith(user->watchlist.size(), user->strategies().size());
    } else {
        next.entries = SettingsState::entriesWith(0, 0);
    }
    m_state.publish(std::move(next));
}

void SettingsCubit::_leave()
{
    if (m_myUser)
        m_myUser->publish(std::nullopt);
    Q_EMIT signedOut();
}
