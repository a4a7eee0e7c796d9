#pragma once

#include "app/core/state_holder.h"

#include <QtQml/qqmlregistration.h>

// The signed-in user, or none. No user is known yet: the user model joins with sign-in.
struct MyUserState {
    Q_GADGET
    QML_VALUE_TYPE(myUserState)
    Q_PROPERTY(bool hasUser READ hasUser)

public:
    bool hasUser() const { return false; }

    friend bool operator==(const MyUserState &, const MyUserState &) = default;
};

// App-wide holder of the signed-in user; it starts with no user.
class MyUserCubit : public SafeCubit<MyUserState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyUserState state READ state NOTIFY stateChanged)

public:
    explicit MyUserCubit(QObject *parent = nullptr)
        : SafeCubit(MyUserState {}, parent)
    {
    }
};
