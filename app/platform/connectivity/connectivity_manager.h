#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

// What the platform says about the network whenever it changes: the kinds of connection in use.
class ConnectivitySource : public QObject
{
    Q_OBJECT

public:
    enum class Kind { None, Wifi, Ethernet, Mobile, Other };
    Q_ENUM(Kind)

    using QObject::QObject;

    // The platform's network information where Qt has a backend for it; without one nothing is reported.
    static std::unique_ptr<ConnectivitySource> platform();

Q_SIGNALS:
    void changed(const QList<ConnectivitySource::Kind> &kinds);
};

// Warns once when the network is gone: on every change to no connection it asks, after the current
// event, for the "No Internet Connection" alert, as long as the view that started the watch is still
// there and no such alert is showing. The alert's view clears the flag when it closes.
class ConnectivityManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDialogShowing READ isDialogShowing NOTIFY dialogShowingChanged)

public:
    static ConnectivityManager &instance();
    static ConnectivityManager *create(QQmlEngine *, QJSEngine *);

    // Replaces the source of changes (tests give their own) and returns the previous one.
    std::unique_ptr<ConnectivitySource> replaceSource(std::unique_ptr<ConnectivitySource> source);

    // Follows the source from now on for `context` (the view that shows the alert); a watch started
    // earlier ends.
    void initialize(QObject *context);
    void showNoInternetDialog();
    bool isDialogShowing() const { return m_dialogShowing; }
    // The alert closed, in any way.
    Q_INVOKABLE void dialogClosed();

Q_SIGNALS:
    void dialogShowingChanged();

private:
    ConnectivityManager() = default;
    ConnectivitySource &source();

    std::unique_ptr<ConnectivitySource> m_source;
    QMetaObject::Connection m_subscription;
    bool m_dialogShowing = false;
};
