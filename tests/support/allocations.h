#pragma once

#include <cstdlib>
#include <new>
#include <utility>

namespace Engine {

/// Counts the heap allocations that this thread makes while it lives, which a loaded machine cannot blur as it blurs a
/// time. Only in a program that counts them: see `BRASSLUNE_COUNT_ALLOCATIONS`.
class CountedAllocations {
public:
    CountedAllocations() : outer(std::exchange(Counter(), &made)) {}
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
    ~CountedAllocations() { Counter() = outer; }
    long Made() const { return made; }

    /// What this thread's allocations are counted in now, if anything.
    static long*& Counter() {
        thread_local long* counter = nullptr;
        return counter;
    }

private:
    long made = 0;
    long* outer;
};

}  // namespace Engine

/// Replaces the program's allocator with one that `CountedAllocations` sees. Once in a test program, at file scope;
/// only where a test counts, since it takes from the whole program the sanitizers' check that `delete` lets go of
/// what `new` made. The throwing and the non-throwing forms are replaced alike: the standard library's temporary
/// buffers take theirs by the non-throwing one and give them back by the plain `delete`.
#define BRASSLUNE_COUNT_ALLOCATIONS()                                          \
    void* operator new(size_t size) {                                          \
        if (long* counter = Engine::CountedAllocations::Counter()) ++*counter; \
        if (void* memory = std::malloc(size ? size : 1)) return memory;        \
        throw std::bad_alloc();                                                \
    }                                                                          \
    void* operator new(size_t size, const std::nothrow_t&) noexcept {          \
        if (long* counter = Engine::CountedAllocations::Counter()) ++*counter; \
        return std::malloc(size ? size : 1);                                   \
    }                                                                          \
    void operator delete(void* memory) noexcept { std::free(memory); }         \
    void operator delete(void* memory, size_t) noexcept { std::free(memory); } \
    void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
