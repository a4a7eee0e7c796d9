#include "app/core/process_heap.h"

#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
constexpr int mappedApartBytes = 1024 * 1024;
// Long enough for the deletions a closing screen posts to have run.
constexpr std::chrono::milliseconds releaseDelay(250);
bool releasePending = false;
std::vector<std::function<void()>> stepsFirst;
} // namespace

namespace ProcessHeap
{

void configure()
{
#if defined(__GLIBC__)
    // Setting the threshold also stops the allocator from raising it (and the trim threshold with it).
    mallopt(M_MMAP_THRESHOLD, mappedApartBytes);
#endif
}

void releaseFreedSoon(std::function<void()> first)
{
    if (first)
        stepsFirst.push_back(std::move(first));
    if (std::exchange(releasePending, true))
        return;
    QTimer::singleShot(releaseDelay, [] {
        releasePending = false;
        for (const std::function<void()> &step : std::exchange(stepsFirst, {}))
            step();
#if defined(__GLIBC__)
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
    });
}

} // namespace ProcessHeap
