#pragma once

namespace app {

// Opens the device, loads the first scene and runs frames until the player quits. Returns the
// process's exit code: 0 after a clean quit, 1 when the game cannot run here (no display, no
// OpenGL ES 3, missing assets, another copy already running), with one line saying why.
int Run();

}  // namespace app
