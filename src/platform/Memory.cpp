#include "platform/Memory.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemoryForReuse() {
    constexpr int kTrimThreshold = 512 << 20;  // freed memory kept before any goes back
    constexpr int kTopPad = 64 << 20;          // the heap grows this much at a time
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);
}

}  // namespace platform
