#include "HeapSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool HeapSettings::ReturnLargeBlocksAtOnce() {
#if defined(__GLIBC__) && !defined(COUNT_ALONG_SANITIZER_ALLOCATOR)
    // Setting either one by hand turns off glibc's own adjustment of both.
    return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1 &&
           mallopt(M_TRIM_THRESHOLD, kTrimBeyond) == 1;
#else
    return true;
#endif
}
