#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/container/blocs/container_state.h"
#include "app/features/user/blocs/my_user_cubit.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

// The navigation shell's holder. It runs the shell's start sequence once, after the shell's first
// frame: the connectivity watch at once, the window's effect and size 100 ms later, push set-up with
// the device registration 300 ms after that, then the refresh of the signed-in user (a refused sign-in
// clears the local user and ends in signedOut). After every wait it stops when the shell has gone.
class ContainerCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContainerState state READ state NOTIFY stateChanged)
    // The app-wide holder of the signed-in user, which the refresh updates.
    Q_PROPERTY(MyUserCubit *myUser READ myUser WRITE setMyUser NOTIFY myUserChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit ContainerCubit(QObject *parent = nullptr);
    // sleep: how the start sequence waits (a wait of 0 is "until after the next frame"); tests give
    // waits that they end themselves.
    explicit ContainerCubit(Sleeper sleep, QObject *parent = nullptr);

    const ContainerState &state() const { return m_state.get(); }
    MyUserCubit *myUser() const { return m_myUser; }
    void setMyUser(MyUserCubit *holder);

    // view: the shell's view; the sequence goes on only while it exists and the holder is open.
    Q_INVOKABLE void initialize(QObject *view);
    Q_INVOKABLE void toggleSidebar();

    // The sequence's last step: reads the user from the server, keeps it and publishes it.
    void refreshUser();

Q_SIGNALS:
    void myUserChanged();
    // The server refused the stored sign-in; the local user is cleared. The screen goes to sign-in.
    void signedOut();

protected:
    void onClose() override;

private:
    bool mounted() const { return !isClosed() && m_view; }
    // Runs `next` after a wait of the sequence, while the shell is still there.
    void _afterWait(std::chrono::milliseconds wait, std::function<void()> next);
    void _setWindowEffect();
    void _initializePushNotifications();
    // Subscribes to the push service's tokens and messages once pushes are allowed.
    void _listenForPushes();
    void _pushSetUpEnded(std::exception_ptr failure);

    StateCell<ContainerState> m_state { *this };
    Sleeper m_sleep;
    QPointer<QObject> m_view;
    QPointer<MyUserCubit> m_myUser;
    bool m_started = false;
    Request m_sequence;
    Request m_windowEffect;
    Request m_sidebar;
    Request m_push;
    Request m_token;
    Request m_refresh;
};
