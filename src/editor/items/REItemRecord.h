#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

// The record half of the five item kinds of a tile (obstacles, power-ups, coin sets, coin curves
// and single coins): the item's values, which tell every view that subscribed to `Changed` what
// changed, in the order the views subscribed. `Change` is the kind's own list of what can change.
template <class Change>
class REItemRecord : public engine::Object {
public:
    using ChangeType = Change;

    engine::Event<Change> Changed;

protected:
    // Stores a different value and reports it; an equal value changes nothing.
    template <class T>
    bool Set(T& field, const T& value, Change what) {
        return Set(field, value, what, [] {});
    }
    // The same, running `follow` between the store and the report, so that what depends on the
    // value (the coins a coin set lays) is in place when the views hear of it.
    template <class T, class Follow>
    bool Set(T& field, const T& value, Change what, Follow&& follow) {
        if (field == value) return false;
        field = value;
        follow();
        Changed.Invoke(what);
        return true;
    }
};

// The items of one kind that a record owns (a tile's power-ups, an obstacle's coin sets), in
// order. Views follow the list through `Created` and `Removed`. Every creation and removal counts
// as an edit of the owner, and so does every change of an item unless the owner says otherwise.
template <class Record>
class REItemList final {
public:
    using Items = std::vector<std::unique_ptr<Record>>;

    explicit REItemList(std::function<void()> edited, bool itemChangesAreEdits = true)
        : m_Edited(std::move(edited)), m_ItemChangesAreEdits(itemChangesAreEdits) {}
    REItemList(const REItemList&) = delete;
    REItemList& operator=(const REItemList&) = delete;

    const Items& All() const { return m_Items; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    bool Contains(const Record& item) const {
        return std::ranges::any_of(m_Items, [&](const auto& held) { return held.get() == &item; });
    }

    Record& Append(std::unique_ptr<Record> item) {
        Record& added = *m_Items.emplace_back(std::move(item));
        if (m_ItemChangesAreEdits) added.Changed.Subscribe([this](auto) { m_Edited(); });
        Created.Invoke(added);
        m_Edited();
        return added;
    }

    // The views hear of the removal while the record still lives. Removing an item the list does
    // not hold still counts as an edit.
    void Remove(const Record& item) {
        const auto found =
            std::ranges::find_if(m_Items, [&](const auto& held) { return held.get() == &item; });
        if (found != m_Items.end()) {
            std::unique_ptr<Record> removed = std::move(*found);
            m_Items.erase(found);
            Removed.Invoke(*removed);
        }
        m_Edited();
    }

    engine::Event<Record&> Created;
    engine::Event<Record&> Removed;

private:
    Items m_Items;
    std::function<void()> m_Edited;
    bool m_ItemChangesAreEdits;
};
