#include "app/features/user/blocs/my_user_cubit.h"

#include "app/services/user/user_service.h"

#include <QPointer>
#include <exception>

QString MyUserState::shownName() const
{
    const QString name = displayName();
    if (!name.isEmpty())
        return name;
    try {
        return User::currentUserLogin().value_or(QString());
    } catch (const std::exception &) {
        return {}; // no preferences yet: nothing is stored either
    }
}

MyUserCubit::MyUserCubit(QObject *parent)
    : SafeCubit(MyUserState {}, parent)
{
}

QCoro::Task<void> MyUserCubit::loadMe()
{
    QPointer self(this);
    std::optional<User> user;
    try {
        user = co_await UserService::instance().getMe();
    } catch (...) {
        // Leaves the app without a user; the caller decides what that means.
    }
    if (self)
        safeEmit(std::move(user));
}

void MyUserCubit::safeEmit(std::optional<User> user)
{
    SafeCubit::safeEmit(MyUserState { std::move(user) });
}
