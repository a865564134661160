#include "platform/Memory.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemoryForReuse() {
    constexpr int kTrimThreshold = 512 << 20;  // freed memory kept before any goes back
    constexpr int kTopPad = 64 << 20;          // the heap grows this much at a time
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);
    // One heap for every thread: the memory a worker frees then serves the main thread too,
    // instead of staying with an arena of that thread's own, which would keep it for good.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace platform
