#pragma once

#include "engine/core/Template.h"

namespace runnertest {

// The runner tests' own pet, so that their timings do not move when the art does: an object with
// an animation component holding every clip the runner plays, under the names the pets must use,
// the cosmetic slots, and a head that wears the magnet helmet. The clips move nothing; their
// lengths and wrap modes are those a real pet's would have (run and drop loop, actions play once).
engine::Template TestPet();

}  // namespace runnertest
