/*
 * Supplies the fixed table of pets and reads the cosmetics from a JSON file into three lists.
 * Loading is all or nothing: ReadItem throws on a bad entry, and LoadCosmeticCatalogue catches
 * that and returns no catalogue at all. An item's list and index then name its thumbnail, and its
 * slot, texture, colour and cutout flag decide the material made for it.
 */
#include "scenes/PetCatalogue.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace scenes {
namespace {

using Json = nlohmann::json;

// Ids match positions, 0 to 8, and a new pet should keep that. The paths are spelled out because
// they follow no single rule: the reindeer has its own folder and no "Title" suffix.
constexpr std::array kPets{
    PetModels{0, "Blaze", "Characters/Pony/Blaze", "Characters/Pony/TitleAnims/BlazeTitle"},
    PetModels{1, "Buttercup", "Characters/Pony/Buttercup",
              "Characters/Pony/TitleAnims/ButtercupTitle"},
    PetModels{2, "Donkey", "Characters/Pony/Donkey", "Characters/Pony/TitleAnims/DonkeyTitle"},
    PetModels{3, "Misty", "Characters/Pony/Misty", "Characters/Pony/TitleAnims/MistyTitle"},
    PetModels{4, "Shadow", "Characters/Pony/Shadow", "Characters/Pony/TitleAnims/ShadowTitle"},
    PetModels{5, "Snowy", "Characters/Pony/Snowy", "Characters/Pony/TitleAnims/SnowyTitle"},
    PetModels{6, "Sugar Lump", "Characters/Pony/SugarLump",
              "Characters/Pony/TitleAnims/SugarLumpTitle"},
    PetModels{7, "Sweetie", "Characters/Pony/Sweetie", "Characters/Pony/TitleAnims/SweetieTitle"},
    PetModels{8, "Reindeer", "Characters/Pet/Reindeer", "Characters/Pet/TitleAnims/Reindeer"},
};

// Keys read with at() are required and throw when missing or of the wrong type, so this must run
// inside the caller's try block.
CosmeticItem ReadItem(const Json& entry) {
    CosmeticItem item;
    item.List = entry.at("list").get<std::string>();
    item.Index = entry.at("index").get<int>();
    item.Name = entry.at("name").get<std::string>();
    item.Description = entry.at("description").get<std::string>();
    item.Price = entry.at("price").get<int>();
    item.Slot = entry.at("slot").get<std::string>();
    item.Owned = entry.value("owned", false);
    // An absent or null material leaves Texture empty, for which MakeCosmeticMaterial returns
    // null.
    if (const auto material = entry.find("material");
        material != entry.end() && !material->is_null()) {
        item.Texture = material->at("texture").get<std::string>();
        const auto color = material->value("color", std::vector<float>{1, 1, 1, 1});
        // A colour without exactly four numbers is ignored and the item stays white.
        if (color.size() == 4) item.Color = engine::Vec4{color[0], color[1], color[2], color[3]};
        item.Cutout = material->value("cutout", false);
    }
    return item;
}

}  // namespace

std::span<const PetModels> ShippedPets() { return kPets; }

std::string PetPortrait(const PetModels& pet) {
    std::string name{pet.Name};
    // "Sugar Lump" becomes "UI/Pets/SugarLump".
    std::erase(name, ' ');
    return "UI/Pets/" + name;
}

std::string CosmeticThumbnail(const CosmeticItem& item) {
    // Pictures count from 01, so index 0 of Tails is "UI/Cosmetics/Tails01". Moving an item within
    // its list therefore changes which picture it gets.
    return fmt::format("UI/Cosmetics/{}{:02}", item.List, item.Index + 1);
}

std::optional<CosmeticCatalogue> LoadCosmeticCatalogue(std::string_view path) {
    const auto file = engine::Resources::Load<engine::TextAsset>(path);
    if (!file) return std::nullopt;
    CosmeticCatalogue catalogue;
    try {
        const Json document = Json::parse(file->Text);
        for (const Json& entry : document.at("items")) {
            CosmeticItem item = ReadItem(entry);
            // The throw in the last branch leaves the whole expression a reference to the chosen
            // list, so push_back below fills the catalogue and not a copy.
            auto& list = item.List == "Tails"     ? catalogue.Tails
                         : item.List == "Saddles" ? catalogue.Saddles
                         : item.List == "Manes"
                             ? catalogue.Manes
                             : throw std::runtime_error("unknown list " + item.List);
            // The index must equal the number of items already in that list, so a gap or duplicate
            // throws. The three lists may still be interleaved in the file.
            if (item.Index != int(list.size()))
                throw std::runtime_error(item.List + " " + std::to_string(item.Index) +
                                         " is out of order");
            list.push_back(std::move(item));
        }
    } catch (const std::exception& error) {
        Log::Error("Cosmetic catalogue {}: {}", path, error.what());
        // Items read before the error are dropped with the local catalogue.
        return std::nullopt;
    }
    return catalogue;
}

namespace {
constexpr float kCutoutThreshold = 0.5f;  // the pictures' alpha is 0 or 1
}  // namespace

std::shared_ptr<engine::Material> MakeCosmeticMaterial(const CosmeticItem& item) {
    if (item.Slot == kNoSaddle || item.Texture.empty()) return nullptr;
    const auto texture = engine::Resources::Load<engine::Texture>(item.Texture);
    if (!texture) return nullptr;
    auto material = std::make_shared<engine::Material>(engine::Shader::Lit);
    material->SetMainTexture(texture);
    material->SetColor(item.Color);
    if (item.Cutout) {
        material->SetBlend(engine::BlendMode::Cutout);
        material->SetFloat("_Cutoff", kCutoutThreshold);
        // A lock cut short shows its inside rather than a hole through it.
        material->SetDoubleSided(true);
        // Each lock reads one column of the picture: blending two would move its cut.
        texture->SetFilter(engine::Texture::Filter::Nearest);
        // Smaller mipmap levels would blend neighbouring columns too. Filter and mipmaps are set
        // on the texture itself, so whatever else holds the same texture object is affected.
        texture->SetMipmaps(false);
    }
    return material;
}

}  // namespace scenes
