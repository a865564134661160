#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Template.h"

// The pets by id, as the save stores them.
struct SpokeCharacterBikeIds {
    static constexpr std::int32_t BLAZE = 0;
    static constexpr std::int32_t BUTTERCUP = 1;
    static constexpr std::int32_t DONKEY = 2;
    static constexpr std::int32_t MISTY = 3;
    static constexpr std::int32_t SHADOW = 4;
    static constexpr std::int32_t SNOWY = 5;
    static constexpr std::int32_t SUGAR_LUMP = 6;
    static constexpr std::int32_t SWEETIE = 7;
    static constexpr std::int32_t REINDEER = 8;
    static constexpr int kCount = 9;
};

// Where each pet's models are: the run model, and the title model with its menu animations.
struct SpokeBikeCharacterModelPaths {
    static constexpr std::string_view BLAZE = "Characters/Pony/Blaze";
    static constexpr std::string_view BUTTERCUP = "Characters/Pony/Buttercup";
    static constexpr std::string_view DONKEY = "Characters/Pony/Donkey";
    static constexpr std::string_view MISTY = "Characters/Pony/Misty";
    static constexpr std::string_view SHADOW = "Characters/Pony/Shadow";
    static constexpr std::string_view SNOWY = "Characters/Pony/Snowy";
    static constexpr std::string_view SUGAR_LUMP = "Characters/Pony/SugarLump";
    static constexpr std::string_view SWEETIE = "Characters/Pony/Sweetie";
    static constexpr std::string_view REINDEER = "Characters/Pet/Reindeer";
    static constexpr std::string_view BLAZE_TITLE = "Characters/Pony/TitleAnims/BlazeTitle";
    static constexpr std::string_view BUTTERCUP_TITLE = "Characters/Pony/TitleAnims/ButtercupTitle";
    static constexpr std::string_view DONKEY_TITLE = "Characters/Pony/TitleAnims/DonkeyTitle";
    static constexpr std::string_view MISTY_TITLE = "Characters/Pony/TitleAnims/MistyTitle";
    static constexpr std::string_view SHADOW_TITLE = "Characters/Pony/TitleAnims/ShadowTitle";
    static constexpr std::string_view SNOWY_TITLE = "Characters/Pony/TitleAnims/SnowyTitle";
    static constexpr std::string_view SUGAR_LUMP_TITLE =
        "Characters/Pony/TitleAnims/SugarLumpTitle";
    static constexpr std::string_view SWEETIE_TITLE = "Characters/Pony/TitleAnims/SweetieTitle";
    static constexpr std::string_view REINDEER_TITLE = "Characters/Pet/TitleAnims/Reindeer";

    using Table = std::array<std::string_view, SpokeCharacterBikeIds::kCount>;
    static constexpr Table Run{BLAZE, BUTTERCUP,  DONKEY,  MISTY,   SHADOW,
                               SNOWY, SUGAR_LUMP, SWEETIE, REINDEER};
    static constexpr Table Title{BLAZE_TITLE,      BUTTERCUP_TITLE, DONKEY_TITLE,
                                 MISTY_TITLE,      SHADOW_TITLE,    SNOWY_TITLE,
                                 SUGAR_LUMP_TITLE, SWEETIE_TITLE,   REINDEER_TITLE};
};

// One pet model of a registry: its resource path and, once loaded, its template.
class SpokeCharacterAssetData final {
public:
    explicit SpokeCharacterAssetData(std::string path) : Path(std::move(path)) {}

    const std::string Path;

    bool IsLoaded() const { return bool(m_ObjectData); }
    // Takes the template registered under Path; an error in the log when there is none.
    void Load();
    // The loaded template; empty, with an error in the log, when none is loaded.
    engine::Template ObjectData() const;
    void Unload() { m_ObjectData = {}; }

private:
    engine::Template m_ObjectData;
};
