#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A list of listeners called in the order they subscribed. A listener tied to an owner is
// dropped once its owner is destroyed, so a destroyed screen never hears an event.
template <class... Args>
class Event final {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Listener listener) { return Add(std::move(listener), {}, false); }
    Id Subscribe(const Object& owner, Listener listener) {
        return Add(std::move(listener), owner.LifeToken(), true);
    }
    void Unsubscribe(Id id) {
        std::erase_if(m_Slots, [id](const Slot& slot) { return slot.SlotId == id; });
    }
    void Clear() { m_Slots.clear(); }
    std::size_t Count() const { return m_Slots.size(); }

    // Listeners that subscribe during the call are heard from the next call on.
    void Invoke(Args... args) {
        std::erase_if(m_Slots, [](const Slot& slot) { return slot.Owned && slot.Owner.expired(); });
        const std::vector<Slot> slots = m_Slots;
        for (const Slot& slot : slots)
            if (!slot.Owned || !slot.Owner.expired()) slot.Call(args...);
    }

private:
    struct Slot {
        Id SlotId;
        Listener Call;
        std::weak_ptr<const void> Owner;
        bool Owned;
    };

    Id Add(Listener listener, std::weak_ptr<const void> owner, bool owned) {
        m_Slots.push_back({++m_LastId, std::move(listener), std::move(owner), owned});
        return m_LastId;
    }

    std::vector<Slot> m_Slots;
    Id m_LastId = 0;
};

}  // namespace engine
