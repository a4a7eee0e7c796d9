#include "app/services/api/stream_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace StreamThread
{

QObject &anchor()
{
    static QObject *made = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("Reply streams"));
        thread->start();
        auto *object = new QObject;
        object->moveToThread(thread);
        // Stopped with the application, so that the thread is not left running while the process exits.
        qAddPostRoutine([] {
            QThread *running = made->thread();
            running->quit();
            running->wait();
        });
        return object;
    }();
    return *made;
}

} // namespace StreamThread
