#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"

// Stand-ins for the pet registry and the menu screens the runner calls, until those land: the
// registry holds one model, and the menu manager writes down what it was asked to show. Only the
// runner's tests link them.
namespace runnertest {

// The one pet model the stand-in registry hands out.
void SetStandInPet(engine::Template pet);

// What the menus were asked to do, in order ("OpenResurrectionMenu", "PushGiftBoxMenu shown").
std::vector<std::string>& MenuCalls();

}  // namespace runnertest
