#include "app/services/api/reply_reading.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

namespace ReplyReading
{

QThreadPool &pool()
{
    static QThreadPool *made = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4));
        // A reply still being read when the application ends would run on while the process tears down
        // what it reads with; the application waits for it as it goes.
        qAddPostRoutine([] { pool().waitForDone(); });
        return threads;
    }();
    return *made;
}

} // namespace ReplyReading
