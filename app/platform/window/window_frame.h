#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The app's own window frame: the window has no system title bar, so the app sizes and places it
// and offers the drag area and the minimise, maximise and close actions of its title bars.
class WindowFrame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)

public:
    static WindowFrame &instance();
    static WindowFrame *create(QQmlEngine *, QJSEngine *);

    // Takes over the window's frame (the system draws none from now on). Actions without a window do
    // nothing.
    void attach(QWindow *window);
    QWindow *window() const { return m_window; }

    // Once the native window exists (after the current event has been handled): the size (at least the
    // minimum), centred on its screen, the app's title, shown.
    void presentAt(QSize size);
    void setMinimumSize(QSize size);
    void setSize(QSize size);
    void center();
    void setTitle(const QString &title);
    void show();
    bool isMaximized() const;

    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void close();
    // Lets the window system move the window with the pointer that is pressed now.
    Q_INVOKABLE void startDrag();

Q_SIGNALS:
    void maximizedChanged();

private:
    WindowFrame() = default;
    // Runs `ready` once the native window exists (after the current event has been handled).
    void waitUntilReadyToShow(std::function<void()> ready);

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_stateConnection;
};
