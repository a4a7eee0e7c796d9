#include "app/main/sliced_incubation_controller.h"

SlicedIncubationController::SlicedIncubationController(int sliceMs, QObject *parent)
    : QObject(parent)
    , m_sliceMs(sliceMs)
{
    // A zero interval runs one slice per turn of the event loop, after what is already waiting.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { incubateFor(m_sliceMs); });
}

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        m_timer.start();
    else
        m_timer.stop();
}
