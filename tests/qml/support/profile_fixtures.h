#pragma once

#include "app/features/user/blocs/my_user_cubit.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// A scripted server for view tests of the profile, settings and find-users screens: a fresh environment
// signed in, routes answered with the data the test hands over (JavaScript values), and what was asked.
class ProfileFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProfileFixtures(QObject *parent = nullptr);
    ~ProfileFixtures() override;

    Q_INVOKABLE void start();
    // Answers `data` in the server's envelope, `delayMs` late.
    Q_INVOKABLE void serve(const QString &method, const QString &path, const QVariant &data, int delayMs = 0);
    Q_INVOKABLE void fail(const QString &method, const QString &path, int status, const QString &message);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The latest request's body as a JavaScript value, and its query.
    Q_INVOKABLE QVariant lastBody(const QString &method, const QString &path) const;
    Q_INVOKABLE QString lastQuery(const QString &method, const QString &path) const;
    // The user as the signed-in user: stored on this machine and, when given, in the holder.
    Q_INVOKABLE void signIn(const QVariant &user, MyUserCubit *cubit);

private:
    std::unique_ptr<ApiTestContext> m_context;
};
