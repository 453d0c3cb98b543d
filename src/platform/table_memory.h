#pragma once
#include <cstddef>

namespace platform {

// Readies the heap for tables of many small entries, about bytes in all,
// that are built and freed in turn: memory freed stays with the process for
// the next table, large tables come from the heap too, and the heap grows by
// bytes at once, in memory the kernel may back with huge pages where the
// system grants them on request. A table of ten thousand entries then costs
// a few page faults, where it cost one per 4 KiB, each costing more than
// filling the page.
void prepareTableMemory(std::size_t bytes);

}
