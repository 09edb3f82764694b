#include "app/process_memory.h"

#include <cstdlib> // names the C library, __GLIBC__ for glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace torlena {

void keepFreedMemoryInProcess()
{
#if defined(__GLIBC__)
    // Blocks up to the allocator's largest threshold come from the heap, and the top of
    // the heap is handed back only past 256 MB free: fixed, so it never moves.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace torlena
