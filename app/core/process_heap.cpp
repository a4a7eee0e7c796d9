#include "app/core/process_heap.h"

#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
constexpr int mappedApartBytes = 1024 * 1024;
// Long enough for the deletions a closing screen posts to have run.
constexpr std::chrono::milliseconds releaseDelay(250);
std::atomic_bool releasePending = false;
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

void releaseFreedSoon()
{
#if defined(__GLIBC__)
    if (releasePending.exchange(true))
        return;
    QTimer::singleShot(releaseDelay, [] {
        QThreadPool::globalInstance()->start([] {
            releasePending = false;
            malloc_trim(0);
        });
    });
#endif
}

} // namespace ProcessHeap
