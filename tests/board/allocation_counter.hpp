#pragma once

// Replaces the global allocation functions to count heap allocations. It defines them, so
// exactly one source file of a program includes it, and that program uses no other replacement.

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_counter {
// Calls of operator new since the program started.
inline std::atomic<long> g_allocations{0};
}  // namespace allocation_counter

// Kept out of line: inlined into callers, the free() below would look like a mismatched
// release to the compiler.
__attribute__((noinline)) void* operator new(std::size_t size) {
    allocation_counter::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
