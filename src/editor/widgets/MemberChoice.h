#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/widgets/GUIPopup.h"
#include "engine/gui/Gui.h"
#include "track/LevelNames.h"

// Drop-downs of an enumeration's members, as the inspectors choose kinds, sounds and areas.

// The member names of E, in order.
template <class E>
const std::vector<std::string>& MemberEntries() {
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> names;
        for (const EnumMember<E>& member : MembersOf<E>()) names.emplace_back(member.Name);
        return names;
    }();
    return entries;
}

// Shows `value` as the drop-down's choice.
template <class E>
void ShowMember(GUIPopup& dropDown, E value) {
    const auto members = MembersOf<E>();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].Value == value) return dropDown.SetSelectedItemIndex(int(i));
}

// A captioned drop-down of E's members; a choice other than `current` goes to `store`.
template <class E, class Store>
void ChooseMember(GUIPopup& dropDown, std::string_view caption, E current, Store&& store) {
    engine::gui::Gui::BeginRow();
    engine::gui::Gui::Label(caption, {.TextEdge = engine::gui::Style::Edge::Outline});
    const int chosen = dropDown.List(GUIPopup::kBox, MemberEntries<E>());
    engine::gui::Gui::EndRow();
    const auto members = MembersOf<E>();
    if (chosen < 0 || std::size_t(chosen) >= members.size()) return;
    if (members[std::size_t(chosen)].Value != current) store(members[std::size_t(chosen)].Value);
}
