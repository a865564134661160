#include "platform/Memory.h"

#include <fstream>
#include <string>

#include <malloc.h>

namespace platform {

void KeepFreedMemoryForReuse() {
    // A frame's worth of the renderer's scratch memory stays, well under these; what loading
    // frees beyond them goes back, instead of staying resident for the rest of the game.
    constexpr int kTrimThreshold = 32 << 20;  // freed memory kept before any goes back
    constexpr int kTopPad = 8 << 20;          // the heap grows this much at a time
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);
}

double PeakResidentMegabytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace platform
