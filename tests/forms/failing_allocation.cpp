// The program's operator new and delete over malloc and free, with one allocation failing on
// request.
#include "tests/forms/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

bool fail_next_allocation = false;

}  // namespace

void holovar::test_support::FailNextAllocation() { fail_next_allocation = true; }

void* operator new(std::size_t size) {
    if (fail_next_allocation) {
        fail_next_allocation = false;
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
