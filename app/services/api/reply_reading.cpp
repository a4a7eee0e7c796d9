#include "app/services/api/reply_reading.h"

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
        return threads;
    }();
    return *made;
}

} // namespace ReplyReading
