// scamperly-dev portraits ASSETS: the store's pictures of every pet and of every cosmetic item,
// rendered from the shipped models by the game's own renderer, into ASSETS/UI/Pets and
// ASSETS/UI/Cosmetics. Their backgrounds are clear, so the store's cards show through.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Commands.h"
#include "Report.h"
#include "engine/Systems.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/SceneLighting.h"
#include "scenes/PetCatalogue.h"

namespace tools {
namespace {

using engine::Vec3;

// As big as the cards show them on a phone; the interface's art stays within its budget.
constexpr int kPetSize = 208;
constexpr int kItemSize = 144;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 3;
constexpr const char* kScene = "Portrait";
// The pet that models the items: the first, whose coat shows every colour well.
constexpr int kModelPet = 0;
// The moment of the idle clip the pictures hold: the pet stands square.
constexpr float kPoseMoment = 0.3f;

struct Framing {
    Vec3 Eye;
    Vec3 Target;
    float FieldOfView;
};

// Title models face away from +z, so the eye stands on the -z side to meet them.
constexpr Framing kPetFraming{{0.55f, 0.8f, -2.7f}, {0, 0.5f, 0}, 26};
constexpr Framing kTailFraming{{-1.25f, 0.85f, 1.75f}, {0, 0.42f, 0.3f}, 30};
constexpr Framing kSaddleFraming{{-1.0f, 2.0f, 0.6f}, {0, 0.62f, 0.0f}, 22};
constexpr Framing kManeFraming{{-1.25f, 1.05f, -1.05f}, {0, 0.82f, -0.25f}, 28};

engine::Transform* FindDescendant(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return child;
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

struct Outfit {
    const scenes::CosmeticItem* Tail = nullptr;
    const scenes::CosmeticItem* Saddle = nullptr;
    const scenes::CosmeticItem* Mane = nullptr;
};

// What the game does to a pet: every slot hidden, then each chosen item shown in its material.
void Dress(engine::GameObject& pet, const Outfit& outfit) {
    for (const std::string_view slot : scenes::kAttachmentSlots)
        if (auto* node = FindDescendant(pet.GetTransform(), slot)) node->Owner().SetActive(false);
    for (const scenes::CosmeticItem* item : {outfit.Tail, outfit.Saddle, outfit.Mane}) {
        if (!item) continue;
        auto* node = FindDescendant(pet.GetTransform(), item->Slot);
        const auto material = scenes::MakeCosmeticMaterial(*item);
        if (!node || !material) continue;
        node->Owner().SetActive(true);
        if (auto* renderer = node->Owner().GetComponent<engine::MeshRenderer>())
            renderer->SetMaterial(material);
    }
}

void StagePet(std::string_view model, const Outfit& outfit, const Framing& framing) {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({40, -150, 0});
    sun.AddComponent<engine::SceneLighting>().Settings().Haze = false;

    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition(framing.Eye);
    eye.GetTransform().LookAt(framing.Target);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(framing.FieldOfView);
    camera.SetClearFlags(engine::CameraClear::SolidColor);
    camera.SetBackgroundColor({0, 0, 0, 0});

    const auto shape = engine::Resources::Load<engine::Model>(model);
    if (!shape) return;
    engine::GameObject& pet = shape->Instantiate();
    Dress(pet, outfit);
    if (auto* animation = pet.GetComponent<engine::Animation>();
        animation && animation->Play("idle")) {
        engine::AnimationState& state = *animation->State("idle");
        state.SetNormalizedTime(kPoseMoment);
        state.SetSpeed(0);
    }
}

bool Photograph(engine::OffscreenPicture& picture, const std::filesystem::path& file,
                std::function<void()> stage) {
    engine::SceneManager::Register(kScene, {.Build = std::move(stage)});
    engine::World::Instance().LoadNow(kScene);
    for (int i = 0; i < kSettleFrames; ++i) engine::World::Instance().RunFrame(kFrame);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!engine::ImageFile::WritePng(file, *picture.Take())) return false;
    Report("picture", file.string());
    return true;
}

const scenes::CosmeticItem* First(const std::vector<scenes::CosmeticItem>& items) {
    return items.empty() ? nullptr : &items.front();
}

}  // namespace

int Portraits(std::span<const std::string> arguments) {
    const std::filesystem::path assets = arguments.empty() ? "assets" : arguments[0];
    engine::Systems::Install();
    const auto catalogue = scenes::LoadCosmeticCatalogue();
    if (!catalogue) {
        fmt::print(stderr, "scamperly-dev portraits: the cosmetic catalogue does not load\n");
        return 1;
    }
    // The pets in what they start with: the first tail and mane, and no saddle.
    const Outfit plain{First(catalogue->Tails), nullptr, First(catalogue->Manes)};
    std::string whyNot;
    {
        const auto picture = engine::OffscreenPicture::Create(kPetSize, kPetSize, &whyNot);
        if (!picture) {
            fmt::print(stderr, "scamperly-dev portraits: {}\n", whyNot);
            return 1;
        }
        for (const scenes::PetModels& pet : scenes::ShippedPets()) {
            const auto file = assets / (scenes::PetPortrait(pet) + ".png");
            const std::string_view model = pet.TitleModel;
            if (!Photograph(*picture, file,
                            [model, plain] { StagePet(model, plain, kPetFraming); }))
                return 1;
        }
    }
    const auto picture = engine::OffscreenPicture::Create(kItemSize, kItemSize, &whyNot);
    if (!picture) {
        fmt::print(stderr, "scamperly-dev portraits: {}\n", whyNot);
        return 1;
    }
    const std::string_view model = scenes::ShippedPets()[kModelPet].TitleModel;
    const auto shoot = [&](const std::vector<scenes::CosmeticItem>& items, const Framing& framing,
                           auto wear) {
        for (const scenes::CosmeticItem& item : items) {
            Outfit outfit = plain;
            wear(outfit, item);
            const auto file = assets / (scenes::CosmeticThumbnail(item) + ".png");
            if (!Photograph(*picture, file,
                            [model, outfit, framing] { StagePet(model, outfit, framing); }))
                return false;
        }
        return true;
    };
    const bool done = shoot(catalogue->Tails, kTailFraming,
                            [](Outfit& o, const scenes::CosmeticItem& i) { o.Tail = &i; }) &&
                      shoot(catalogue->Saddles, kSaddleFraming,
                            [](Outfit& o, const scenes::CosmeticItem& i) { o.Saddle = &i; }) &&
                      shoot(catalogue->Manes, kManeFraming,
                            [](Outfit& o, const scenes::CosmeticItem& i) { o.Mane = &i; });
    return done ? 0 : 1;
}

}  // namespace tools
