#pragma once

#include "app/features/user/blocs/my_user_cubit.h"

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class TestServer;

// Puts users into a MyUserCubit, stores a login on this machine, and serves a photo over HTTP for
// view tests of whatever shows the signed-in user.
class UserFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UserFixtures(QObject *parent = nullptr);
    ~UserFixtures() override;

    // A null or undefined argument leaves that field absent.
    Q_INVOKABLE void publishUser(MyUserCubit *cubit, const QVariant &displayName, const QVariant &photoUrl);
    Q_INVOKABLE void publishNobody(MyUserCubit *cubit);
    // A fresh, initialised environment holding this login (or none when empty).
    Q_INVOKABLE void useStoredLogin(const QString &login);
    // The address of a small PNG on a loopback server.
    Q_INVOKABLE QUrl photoUrl();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestServer> m_server;
};
