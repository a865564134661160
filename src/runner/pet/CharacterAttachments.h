#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Material.h"

// One cosmetic item of the catalogue (a tail, a saddle or a mane), as the game's content
// describes it: which renderer of a pet shows it and with which material, its shop texts and its
// price. The scene makes one per item and the runner holds the lists; several items share a
// renderer and differ by material. `isOwned` is read from the save when the game scene wakes and
// set by the customisation screen when the item is bought.
struct CharacterAttachments {
    enum class AttachmentType : std::int32_t { Tails = 0, Saddles = 1, Mane = 2 };
    enum class TailType : std::int32_t { Tail1 = 0, Tail2 = 1, Tail3 = 2 };
    enum class SaddleType : std::int32_t { Saddle1 = 0, Saddle2 = 1, Saddle3 = 2, SaddleEmpty = 3 };
    enum class ManeType : std::int32_t { Mane1 = 0 };

    AttachmentType Attachment = AttachmentType::Tails;
    TailType Tail = TailType::Tail1;
    SaddleType Saddle = SaddleType::Saddle1;
    ManeType Mane = ManeType::Mane1;
    std::string Name;
    std::string Description;
    std::int32_t Price = 0;  // coins
    std::shared_ptr<engine::Material> thisMat;
    bool isOwned = false;
};
