#pragma once

#include <functional>

// The process's heap as glibc's allocator keeps it. Left alone, it keeps what is freed: a large block
// once freed raises the size from which blocks are mapped apart, so later ones of that size stay in the
// heap for good, and every thread that allocates (the reply and search pools) may get an arena of its own
// whose free pages are never handed back. Elsewhere these do nothing.
namespace ProcessHeap
{
// At start-up: blocks of a megabyte and more (a reply's bytes, a parser's buffers, a chain's options)
// are mapped apart and go back to the system as they are freed.
void configure();

// Hands the free pages of every arena back to the system, a moment later and on a thread of the global
// pool, once the work that freed them has let go of the rest; calls in between make one release. Called
// on the UI thread; `first` runs there just before the release, to free what only that thread can.
void releaseFreedSoon(std::function<void()> first = {});
} // namespace ProcessHeap
