#pragma once

#include "bench/stall_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <array>
#include <cstring>
#include <string>

// An application that times each event it delivers on its own thread by that thread's processor time
// (outermost deliveries only), and keeps the longest one with its receiver's class and the event's type.
// No single delivery can share a frame with drawing, so the longest is the least a frame may have waited.
template <typename Application> class EventWorkProbe : public Application
{
public:
    using Application::Application;

    void startRecording()
    {
        m_longestNs = 0;
        m_longestWhat.clear();
        m_recording = true;
    }
    void stopRecording() { m_recording = false; }
    double longestMs() const { return double(m_longestNs) / 1e6; }
    const std::string &longestWhat() const { return m_longestWhat; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_recording || m_depth > 0 || receiver->thread() != this->thread())
            return Application::notify(receiver, event);
        // Named before the delivery: a deferred delete frees the receiver (and a QML object's class with it)
        // during it.
        std::array<char, 96> receiverClass {};
        std::strncpy(receiverClass.data(), receiver->metaObject()->className(), receiverClass.size() - 1);
        const int type = int(event->type());
        ++m_depth;
        const qint64 before = StallProbe::threadCpuNs();
        const bool handled = Application::notify(receiver, event);
        const qint64 spent = StallProbe::threadCpuNs() - before;
        --m_depth;
        if (spent > m_longestNs) {
            m_longestNs = spent;
            m_longestWhat = std::string(receiverClass.data()) + " event " + std::to_string(type);
        }
        return handled;
    }

private:
    int m_depth = 0;
    bool m_recording = false;
    qint64 m_longestNs = 0;
    std::string m_longestWhat;
};
