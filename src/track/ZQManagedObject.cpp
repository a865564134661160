#include "track/ZQManagedObject.h"

std::string ZQManagedObject::Name() const {
    const engine::GameObject* object = m_CachedObject.Get();
    return object ? object->Name() : std::string{};
}

void ZQManagedObject::SetName(std::string name) {
    if (engine::GameObject* object = m_CachedObject.Get()) object->SetName(std::move(name));
}
