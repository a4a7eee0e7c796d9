#pragma once

#include "app/main/sliced_incubation_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// The app's entry, declared in the app's window: once the window has been read it starts the
// crash-report layer, makes the asynchronous QML parts in short slices, and then starts the app (window
// frame, root view, first show).
class AppEntry : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow *window MEMBER m_window)
    Q_PROPERTY(QQmlComponent *rootView MEMBER m_rootView)

public:
    explicit AppEntry(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    void classBegin() override { }
    void componentComplete() override;

private:
    QCoro::Task<void> startApp();
    void startRootView();

    QPointer<QQuickWindow> m_window;
    QPointer<QQmlComponent> m_rootView;
    SlicedIncubationController m_incubation;
};
