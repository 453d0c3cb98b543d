#include "platform/table_memory.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t {2} << 20;

// Less than a few huge pages is not worth asking for them.
constexpr std::size_t leastHugeTables = 4 * hugePage;

// The most malloc takes from the heap rather than mapping apart.
constexpr std::size_t largestFromHeap = 32 << 20;

}

void prepareTableMemory(std::size_t bytes)
{
    // Memory given back to the system and asked for again costs a page
    // fault per page.
    ::mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    if (bytes < leastHugeTables || bytes >= largestFromHeap)
        return;
    // One block as large as the tables grows the heap at its end; freed, it
    // stays there, untouched, for the tables to be carved from.
    auto const start = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    void* volatile const block = std::malloc(bytes);
    std::free(block);
    auto const end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    std::uintptr_t const first = (start + hugePage - 1) & ~(hugePage - 1);
    std::uintptr_t const last = end & ~(hugePage - 1);
    // Where the kernel declines (huge pages off), the heap stays as it was.
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}
