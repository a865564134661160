#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace scenes {

// The shipped models of one pet: the one that runs and the one that stands about the menus.
struct PetModels {
    int Id;
    std::string_view Name;
    std::string_view RunModel;
    std::string_view TitleModel;
};

// Every pet, by id.
std::span<const PetModels> ShippedPets();

// The helmet a run model wears while the magnet runs. The run models carry a node named
// "MagnetController" (node extra "component") that holds it at (0, 0.25, -0.1).
inline constexpr std::string_view kMagnetHelmetModel = "Characters/Attachments/MagnetHelmet";

// The nodes of every pet model that show cosmetics: three tails, three saddles and the mane.
// Each carries a skinned mesh and the node extra "attachment" with its own name.
inline constexpr std::array<std::string_view, 7> kAttachmentSlots{
    "Tail1", "Tail2", "Tail3", "Saddle1", "Saddle2", "Saddle3", "Mane"};
// The saddle slot that shows no saddle at all.
inline constexpr std::string_view kNoSaddle = "SaddleEmpty";

// One item of the customisation shop, as the catalogue file lists it.
struct CosmeticItem {
    std::string List;  // "Tails", "Saddles" or "Manes"
    int Index = 0;     // its place in the list, which is the menu's order
    std::string Name;
    std::string Description;
    int Price = 0;        // coins
    std::string Slot;     // which of the model's slots shows it, or kNoSaddle
    bool Owned = false;   // owned before anything is bought
    std::string Texture;  // picture resource that colours the slot; empty for no saddle
    engine::Vec4 Color{1};
    // The picture cuts the slot's shape out of its mesh: a mane's locks are as long as its
    // opaque texels, and the rest is not drawn.
    bool Cutout = false;
};

struct CosmeticCatalogue {
    std::vector<CosmeticItem> Tails;
    std::vector<CosmeticItem> Saddles;
    std::vector<CosmeticItem> Manes;
};

// The catalogue file every scene builds its cosmetic records from.
inline constexpr std::string_view kCataloguePath = "Characters/Catalogue";

// The store's pictures, rendered from the models by scamperly-dev portraits: each pet standing,
// and each item worn.
std::string PetPortrait(const PetModels& pet);
std::string CosmeticThumbnail(const CosmeticItem& item);

// Reads the catalogue; nothing (and a logged error) when it is missing or malformed, or when an
// item's index does not match its place in its list.
std::optional<CosmeticCatalogue> LoadCosmeticCatalogue(std::string_view path = kCataloguePath);

// The material a slot takes to show the item: lit, coloured by the item's texture. Nothing for
// the empty saddle, or when the texture cannot be loaded.
std::shared_ptr<engine::Material> MakeCosmeticMaterial(const CosmeticItem& item);

}  // namespace scenes
