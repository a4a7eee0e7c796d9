#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/models/user/user.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The signed-in user, or nobody. Views read the few facts they show; C++ reads the whole user.
struct MyUserState {
    Q_GADGET
    QML_VALUE_TYPE(myUserState)
    Q_PROPERTY(bool hasUser READ hasUser)
    Q_PROPERTY(QString userId READ userId)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(QString photoUrl READ photoUrl)
    Q_PROPERTY(QString shownName READ shownName)
    Q_PROPERTY(bool isProfileComplete READ isProfileComplete)

public:
    std::optional<User> user;

    bool hasUser() const { return user.has_value(); }
    QString userId() const { return user ? user->id : QString(); }
    QString displayName() const { return user ? user->displayName.value_or(QString()) : QString(); }
    QString photoUrl() const { return user ? user->photoUrl.value_or(QString()) : QString(); }
    bool isProfileComplete() const { return user && user->isProfileComplete(); }
    // The display name, else the login stored on this machine; empty when neither is known.
    QString shownName() const;

    friend bool operator==(const MyUserState &, const MyUserState &) = default;
};

// The app-wide holder of the signed-in user. It starts with nobody; loadMe reads the user from the
// server, and the screens that read or change the user publish it.
class MyUserCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyUserState state READ state NOTIFY stateChanged)

public:
    explicit MyUserCubit(QObject *parent = nullptr);

    const MyUserState &state() const { return m_state.get(); }

    const std::optional<User> &user() const { return state().user; }

    // Publishes the signed-in user, or nobody when the read fails.
    Q_INVOKABLE void loadMe();
    // Publishes a user (or nobody) while the holder is open; ignored after close.
    void publish(std::optional<User> user);

private:
    StateCell<MyUserState> m_state { *this };
    Request m_load;
};
