#pragma once

namespace platform {

// Software GL allocates and frees big buffers every frame; left to malloc's defaults the memory
// goes back to the system each time, and the page faults cut the frame rate to a quarter. This
// keeps a frame's worth for reuse, but not everything ever freed. Whoever opens a GL context calls
// this first; calling it again changes nothing.
void KeepFreedMemoryForReuse();

// The most memory the process has held resident so far, in megabytes, from the kernel's own count.
double PeakResidentMegabytes();

}  // namespace platform
