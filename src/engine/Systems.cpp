#include "engine/Systems.h"

#include <cassert>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

bool g_Installed = false;

}  // namespace

void Systems::Install() {
    assert(!g_Installed && "Systems::Install: the systems are already on the frame");
    g_Installed = true;
    World& world = World::Instance();
    world.AddHook(FramePhase::Input, [] {
        Input::BeginFrame();
        Web().Poll();
    });
}

platform::WebClient& Systems::Web() {
    static platform::WebClient client;
    return client;
}

}  // namespace engine
