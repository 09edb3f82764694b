#include "app/process_memory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib> // names the C library, __GLIBC__ for glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace torlena {

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
// Blocks smaller than this come from the heap, not from a mapping of their own: the
// allocator's largest threshold.
constexpr std::size_t kLargestHeapBlock = 32 * kMegabyte;
// The top of the heap is handed back to the system only past this much free.
constexpr std::size_t kHeapKeptFree = 256 * kMegabyte;
// The stretch the heap grows by at start, advised for large pages, and their size.
constexpr std::size_t kLargePageStretch = 30 * kMegabyte;
constexpr std::size_t kLargePage = 2 * kMegabyte;

// The stretch must come from the heap (a block mapped on its own would be unmapped when
// freed, its advice with it), stay there once freed (a trim would hand it back) and hold
// whole large pages wherever it starts.
static_assert(kLargePageStretch < kLargestHeapBlock);
static_assert(kLargePageStretch < kHeapKeptFree);
static_assert(kLargePageStretch >= 2 * kLargePage);

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Grows the heap at once by a stretch that what the program allocates next fills, and
// advises that stretch for the processor's large pages. Memory new to the process costs
// a fault when first touched, and on virtual machines one far dearer than the touching;
// where the system gives large pages on advice, that is one fault for 2 MB instead of
// one for each 4 KB (a session's first dense export faulted in over a thousand).
// Nothing in the stretch is touched here, so the process takes no more memory until it
// uses it: the allocator writes only at the ends of a block, outside the large pages.
// The heap grown is the main thread's, whose allocations the program's work makes.
void growHeapOnLargePages()
{
    void* block = std::malloc(kLargePageStretch);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const auto from = (start + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    const auto to = (start + kLargePageStretch) & ~std::uintptr_t(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
}
#endif

} // namespace

void keepFreedMemoryInProcess()
{
#if defined(__GLIBC__)
    // Both fixed, so that the allocator's own thresholds never move.
    mallopt(M_MMAP_THRESHOLD, int(kLargestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, int(kHeapKeptFree));
#if defined(MADV_HUGEPAGE)
    growHeapOnLargePages();
#endif
#endif
}

} // namespace torlena
