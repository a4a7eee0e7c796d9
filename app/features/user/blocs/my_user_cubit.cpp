#include "app/features/user/blocs/my_user_cubit.h"

#include "app/services/user/user_service.h"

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
    : StateHolder(parent)
{
}

void MyUserCubit::loadMe()
{
    // A failed read leaves the app without a user; the caller decides what that means.
    launch(
        m_load,
        UserService::instance().getMe(),
        [this](User user) { publish(std::move(user)); },
        [this](std::exception_ptr) { publish(std::nullopt); });
}

void MyUserCubit::publish(std::optional<User> user)
{
    m_state.publish(MyUserState { std::move(user) });
}
