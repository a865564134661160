#pragma once

namespace engine {
class GameObject;
}
class PetModelRegistry;

namespace screens {

// Builds the model of that pet and costume from the registry under the holder, loading its
// template first when it is not loaded yet. Null when the registry knows no such pet or its
// model cannot be loaded (the registry has said which).
engine::GameObject* StandPet(PetModelRegistry& registry, int pet, int costume,
                             engine::GameObject& holder);

}  // namespace screens
