#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tells a view test whether the last change has been laid out, so that it checks or clicks a settled
// screen instead of waiting for a frame that a busy machine may draw late.
class LayoutProbe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Neither `item` nor an item it lies in or holds waits for its polish.
    Q_INVOKABLE bool laidOut(QQuickItem *item) const;
};
