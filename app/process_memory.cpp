#include "app/process_memory.h"

#include <cstdint>
#include <cstdlib> // names the C library, __GLIBC__ for glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace torlena {

namespace {

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Grows the heap at once by a stretch that what the program allocates next fills, and
// advises that stretch for the processor's large pages. Memory new to the process costs
// a fault when first touched, and on virtual machines one far dearer than the touching;
// where the system gives large pages on advice, that is one fault for 2 MB instead of
// one for each 4 KB (a session's first dense export faulted in over a thousand).
// Nothing in the stretch is touched here, so the process takes no more memory until it
// uses it: the allocator writes only at the ends of a block, outside the large pages.
void growHeapOnLargePages()
{
    // Under the largest block that comes from the heap.
    constexpr size_t kStretch = 30 * 1024 * 1024;
    constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
    void* block = std::malloc(kStretch);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const auto from = (start + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = (start + kStretch) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
}
#endif

} // namespace

void keepFreedMemoryInProcess()
{
#if defined(__GLIBC__)
    // Blocks up to the allocator's largest threshold come from the heap, and the top of
    // the heap is handed back only past 256 MB free: fixed, so it never moves.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#if defined(MADV_HUGEPAGE)
    growHeapOnLargePages();
#endif
#endif
}

} // namespace torlena
