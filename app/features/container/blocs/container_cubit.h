#pragma once

#include "app/core/state_holder.h"
#include "app/features/container/blocs/container_state.h"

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
// clears the local user and goes to "/login"). After every wait it stops when the shell has gone.
class ContainerCubit : public SafeCubit<ContainerState>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContainerState state READ state NOTIFY stateChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit ContainerCubit(QObject *parent = nullptr);
    // sleep: how the start sequence waits (a wait of 0 is "until after the next frame"); tests give
    // waits that they end themselves.
    explicit ContainerCubit(Sleeper sleep, QObject *parent = nullptr);

    // view: the shell's view; the sequence goes on only while it exists and the holder is open.
    Q_INVOKABLE void initialize(QObject *view);
    Q_INVOKABLE void toggleSidebar();

    // The sequence's last step, awaitable on its own.
    QCoro::Task<void> refreshUser();
    QCoro::Task<void> toggleSidebarTask();

protected:
    void onClose() override;

private:
    bool mounted() const { return !isClosed() && m_view; }
    QCoro::Task<void> _startSequence();
    QCoro::Task<void> _setWindowEffect();
    QCoro::Task<void> _initializePushNotifications();
    QCoro::Task<void> _getPushNotificationsToken();
    void _updateTokenOnBackend(std::optional<QString> token, bool pushAllowed);
    QCoro::Task<void> _collectAndSendDeviceInfo(bool pushAllowed, std::optional<QString> token);
    QCoro::Task<void> _listenForTokens();

    Sleeper m_sleep;
    QPointer<QObject> m_view;
    bool m_started = false;
};
