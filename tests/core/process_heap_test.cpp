#include "app/core/process_heap.h"
#include "support/await_task.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// Steps given to releases that fall together all run, each once, on the calling thread, a moment later;
// a step given after that release has run waits for a release of its own.
TEST(ProcessHeap, ReleaseRunsEveryStepGivenBeforeItOnce)
{
    std::vector<QString> ran;
    const auto step = [&](const char *name) {
        return [&ran, name] {
            EXPECT_EQ(QThread::currentThread(), qApp->thread()) << name;
            ran.push_back(QString::fromLatin1(name));
        };
    };
    ProcessHeap::releaseFreedSoon(step("results closed"));
    ProcessHeap::releaseFreedSoon();
    ProcessHeap::releaseFreedSoon(step("second screen closed"));
    EXPECT_TRUE(ran.empty()); // not before the closing screen's deletions have run
    awaitCondition([&] { return ran.size() >= 2; }); // the release runs them together
    EXPECT_EQ(ran, (std::vector<QString> { QStringLiteral("results closed"), QStringLiteral("second screen closed") }));

    ProcessHeap::releaseFreedSoon(step("later"));
    awaitCondition([&] { return ran.size() >= 3; });
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran.back(), QStringLiteral("later"));
}
