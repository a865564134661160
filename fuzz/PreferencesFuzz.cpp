// The save's readers on stored values that anyone could have edited: each input line
// "key=value" is stored under the key and under its protected (scrambled) form, as a whole
// number when it reads as one, else as a float or text; then every value the save, the missions
// and the calendar read is read. A value in a form the game does not write reads as its default.

#include <charconv>
#include <string>

#include "FuzzStage.h"
#include "core/ZQUtility.h"
#include "platform/PreferenceStore.h"
#include "save/CalendarText.h"
#include "save/Mission.h"
#include "save/SaveData.h"

namespace {

void Store(std::string_view key, std::string_view value) {
    platform::PreferenceStore& store = platform::PreferenceStore::Shared();
    std::int32_t whole = 0;
    float number = 0;
    for (const std::string& name : {std::string{key}, ZQUtility::ScrambleStringFlip(key)}) {
        if (std::from_chars(value.data(), value.data() + value.size(), whole).ec == std::errc{})
            store.SetInt(name, whole);
        else if (std::from_chars(value.data(), value.data() + value.size(), number).ec ==
                 std::errc{})
            store.SetFloat(name, number);
        else
            store.SetString(name, value);
    }
}

void ReadEverything() {
    for (int pet = -1; pet <= SaveData::kPetCount; ++pet)
        static_cast<void>(SaveData::PetUnlocked(pet));
    for (int item = -1; item <= SaveData::kTailCount; ++item) {
        static_cast<void>(SaveData::TailUnlocked(item));
        static_cast<void>(SaveData::SaddleUnlocked(item));
        static_cast<void>(SaveData::ManeUnlocked(item));
    }
    const std::int32_t readings[] = {
        SaveData::Gems(),          SaveData::Carrots(),           SaveData::HorseShoes(),
        SaveData::Horns(),         SaveData::TotalRuns(),         SaveData::EventDaysCompleted(),
        SaveData::CoinDoubler(),   SaveData::CurrentCharacter(),  SaveData::CurrentTail(),
        SaveData::CurrentSaddle(), SaveData::CurrentMane(),       SaveData::FurthestDistance(),
        SaveData::MostCoins(),     SaveData::TotalDistance(),     SaveData::TotalCoins(),
        SaveData::UnopenedBoxes(), SaveData::UnopenedMegaBoxes(),
    };
    static_cast<void>(readings);
    static_cast<void>(SaveData::BestScore() + SaveData::Sensitivity() + SaveData::Music() +
                      SaveData::Sound());
    static_cast<void>(CalendarText::Parse(SaveData::PrevEventDate()));
    Mission::LoadAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    platform::PreferenceStore::Shared().DeleteAll();
    std::string_view text = fuzz::Text(data, size);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const auto equals = line.find('=');
        if (equals != std::string_view::npos)
            Store(line.substr(0, equals), line.substr(equals + 1));
    }
    ReadEverything();
    return 0;
}
