#pragma once

// Counts every allocation of the program, Qt's containers and texts included: they all pass through
// these (operator new calls malloc). Include it in one source file of a benchmark program only.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace
{
std::atomic<uint64_t> allocations { 0 };
} // namespace

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *memory, size_t size);

void *malloc(size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(size_t count, size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *memory, size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
}
