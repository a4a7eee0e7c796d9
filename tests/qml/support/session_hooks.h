#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ConnectivitySource;

// Lets a view test sign in or out (a stored access token, as sign-in leaves it) and make the network
// go away.
class SessionHooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // From now on the connectivity watch follows this test's network.
    explicit SessionHooks(QObject *parent = nullptr);

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signOut();
    // Reports a change to no connection, as the platform would.
    Q_INVOKABLE void loseConnection();

private:
    ConnectivitySource *m_source = nullptr;
};
