#pragma once

#include "support/test_server.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

// The tests' scripted server on a thread of its own, so that writing a large reply takes nothing of the
// calling thread: its timings hold only the app's work. Replies are scripted from the calling thread.
class TestServerThread
{
public:
    explicit TestServerThread(QString prefix = QStringLiteral("/api/v2"))
    {
        m_thread.start();
        m_anchor.moveToThread(&m_thread);
        onServerThread([this, prefix] { m_server = std::make_unique<TestServer>(prefix); });
    }
    ~TestServerThread()
    {
        QThread *home = QThread::currentThread();
        onServerThread([this, home] {
            m_server.reset();
            m_anchor.moveToThread(home); // only the thread an object lives in may move it
        });
        m_thread.quit();
        m_thread.wait();
    }
    TestServerThread(const TestServerThread &) = delete;
    TestServerThread &operator=(const TestServerThread &) = delete;

    QString baseUrl() const { return m_server->baseUrl(); }

    void on(const QByteArray &method, const QString &path, TestServer::Reply reply)
    {
        onServerThread([&] { m_server->on(method, path, std::move(reply)); });
    }

private:
    template <typename Work> void onServerThread(Work work)
    {
        QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<TestServer> m_server;
};
