#pragma once

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

// A sanitizer brings an allocator of its own, which takes none of glibc's settings.
#if defined(__SANITIZE_ADDRESS__)
#define COUNT_ALONG_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COUNT_ALONG_SANITIZER_ALLOCATOR 1
#endif
#endif

// How the C library's allocator hands memory back. By default glibc raises the size from which
// it maps a block on its own each time a large mapped block is freed, so the next pictures of
// that size come from the heap, whose free space is seldom given back: the game would keep the
// memory of its largest moment. With the sizes fixed every large block (a raster, a texture) is
// mapped on its own and returned the moment it is freed.
class HeapSettings {
public:
    // Whether the allocator takes these settings: glibc's does, a sanitizer's does not.
#if defined(__GLIBC__) && !defined(COUNT_ALONG_SANITIZER_ALLOCATOR)
    static constexpr bool kApplies = true;
#else
    static constexpr bool kApplies = false;
#endif

    // Blocks of at least this size (a background's raster or texture) are mapped apart from the
    // heap. Smaller ones stay on it, where the software renderer's passing copies reuse memory
    // already in place instead of mapping fresh pages every frame.
    static constexpr int kMappedFrom = 4 * 1024 * 1024;
    // Free space at the top of the heap beyond this is given back.
    static constexpr int kTrimBeyond = 4 * 1024 * 1024;

    // Call at start-up, before anything large is allocated. Does nothing where the allocator
    // has no such settings; false when it refused them.
    static bool ReturnLargeBlocksAtOnce();
};
