#pragma once

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

// Makes the QML parts that are created asynchronously (Loader slots, incubators) in short slices, one per
// turn of the event loop, so a frame or an input event waits behind at most one slice. Qt's window
// controller gives each turn two thirds of a frame when the scene graph renders on the GUI thread.
class SlicedIncubationController : public QObject, public QQmlIncubationController
{
public:
    explicit SlicedIncubationController(int sliceMs = 4, QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer m_timer;
    int m_sliceMs;
};
