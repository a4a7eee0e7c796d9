#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/user/blocs/my_user_cubit.h"
#include "app/features/user/blocs/settings_state.h"
#include "app/features/user/services/settings_service.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The settings screen: the six entries with the signed-in user's watchlist and strategy counts (the
// stored user's at once, then the server's), and what a tap on an entry does. Signing out and deleting
// the account end in `signedOut`, on which the screen goes to the sign-in; their failures are the
// error state. The app-wide user holder (`myUser`) hears of every user read and of the sign-out.
class SettingsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsState state READ state NOTIFY stateChanged)
    Q_PROPERTY(MyUserCubit *myUser READ myUser WRITE setMyUser NOTIFY myUserChanged)

public:
    explicit SettingsCubit(QObject *parent = nullptr);

    const SettingsState &state() const { return m_state.get(); }
    MyUserCubit *myUser() const { return m_myUser; }
    void setMyUser(MyUserCubit *myUser);

    // The screen opened: the screen-open event, then updateUserData.
    Q_INVOKABLE void initialize();
    // The stored user's entries at once, then the server's; each answer publishes, the last one wins. A
    // failed read keeps the stored user's entries, or is the error state without a stored user.
    Q_INVOKABLE void updateUserData();
    // An entry was tapped (only while the entries show).
    Q_INVOKABLE void tap(const QString &title);
    Q_INVOKABLE void signOut();
    // After both confirmations.
    Q_INVOKABLE void deleteAccount();

Q_SIGNALS:
    void myUserChanged();
    // Push `location` with `extra`; with `refreshAfter`, updateUserData once that page is gone.
    void navigationRequested(const QString &location, const QVariantMap &extra, bool refreshAfter);
    void deleteConfirmationRequested();
    void signedOut();

private:
    void _publishUser(const std::optional<User> &user);
    // The account's data is gone here: nobody is signed in.
    void _leave();

    StateCell<SettingsState> m_state { *this };
    QPointer<MyUserCubit> m_myUser;
    SettingsService m_service;
    Request m_account;
};
