#pragma once

#include "tools/demo_server/demo_server.h"
#include "tools/demo_server/routes/routes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QThread>

// The demo server on a thread of its own, as a real server is elsewhere: the calling thread's timings
// hold only the app's work.
class DemoServerThread
{
public:
    DemoServerThread()
    {
        m_thread.start();
        m_anchor.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_anchor,
            [this] {
                m_server = new DemoServer(QStringLiteral(ORVANTIS_DEMO_FIXTURES_DIR));
                addAllRoutes(*m_server);
                m_port = m_server->listen(QHostAddress::LocalHost, 0);
            },
            Qt::BlockingQueuedConnection);
    }
    ~DemoServerThread()
    {
        QThread *home = QThread::currentThread();
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, home] {
                delete m_server;
                m_anchor.moveToThread(home); // only the thread an object lives in may move it
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    DemoServerThread(const DemoServerThread &) = delete;
    DemoServerThread &operator=(const DemoServerThread &) = delete;

    QByteArray baseUrl() const { return "http://127.0.0.1:" + QByteArray::number(m_port) + DemoServer::apiPrefix; }

private:
    QThread m_thread;
    QObject m_anchor;
    DemoServer *m_server = nullptr;
    quint16 m_port = 0;
};
