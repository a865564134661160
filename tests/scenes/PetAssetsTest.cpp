/*
 * Checks the shipped pet models and the cosmetics catalogue against what the game asks of them by
 * name. The model tests load every pet's run and title model and look up clips, attachment slots
 * and the magnet holder, then play one clip on an instantiated pet. The catalogue tests go through
 * tails, saddles and manes, build each item's material and compare it with the slots the models
 * offer. Slot names tie the two halves together: kAttachmentSlots is checked against the model
 * nodes in one test and against the catalogue items in another.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/anim/ModelExtras.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "scenes/PetCatalogue.h"
#include "support/GameRig.h"

namespace scenes {
namespace {

// Every clip the runner plays on a run model, and the older title menu's three.
constexpr std::array kRunClips{"run",
                               "turn left",
                               "turn right",
                               "jump1",
                               "jump2",
                               "jump3",
                               "drop",
                               "slide1",
                               "slide2",
                               "slide3",
                               "crash1",
                               "stumble",
                               "head turn",
                               "basket",
                               "DeathRocketRide",
                               "DeathRocketStart",
                               "DeathRocketEnd",
                               "idle_anim",
                               "SelectYes",
                               "SelectNo"};
// The menus' models idle first, so playing the default clip idles.
constexpr std::array kTitleClips{"idle", "idle_anim", "SelectYes", "SelectNo", "run"};
// The clips that end rather than loop; a turn or a jump must hand back to the run.
constexpr std::array kClipsThatEnd{
    "turn left",        "turn right",    "jump1",   "jump2",     "jump3",     "slide1",
    "slide2",           "slide3",        "stumble", "head turn", "SelectYes", "SelectNo",
    "DeathRocketStart", "DeathRocketEnd"};
// What one pet may draw: body, mane, the largest tail and the largest saddle.
constexpr std::size_t kPetTriangles = 4000;

// Counts the triangles of one named node, at three indices each. A node that is absent or carries
// no mesh counts as 0, so the caller can sum over names without checking that they exist.
std::size_t Triangles(const engine::ModelData& data, std::string_view node) {
    const auto it = std::find_if(data.Nodes.begin(), data.Nodes.end(),
                                 [&](const engine::ModelNode& n) { return n.Name == node; });
    if (it == data.Nodes.end() || it->Mesh < 0) return 0;
    return data.Meshes[std::size_t(it->Mesh)].Geometry->Data().Indices.size() / 3;
}

// googletest builds a new fixture for each test, so each one starts with its own rig.
class PetAssets : public ::testing::Test {
protected:
    rig::GameRig m_Game;
};

TEST_F(PetAssets, EveryPetModelLoadsWithItsClipsSlotsAndBudget) {
    for (const PetModels& pet : ShippedPets()) {
        for (const bool title : {false, true}) {
            const std::string_view path = title ? pet.TitleModel : pet.RunModel;
            SCOPED_TRACE(std::string{path});
            const auto model = engine::Resources::Load<engine::Model>(path);
            // A failed assertion leaves the whole test, so the pets after a model that will not
            // load are not looked at.
            ASSERT_NE(model, nullptr);
            const engine::ModelData& data = model->Data();

            std::set<std::string> clips;
            for (const auto& clip : data.Clips) {
                clips.insert(clip->Name);
                EXPECT_GT(clip->Length, 0) << clip->Name;
            }
            if (title) {
                for (const char* name : kTitleClips) EXPECT_TRUE(clips.contains(name)) << name;
                // Read from the clip vector and not from the set above, which sorts the names and
                // loses the file's order.
                EXPECT_EQ(data.Clips.front()->Name, "idle");
            } else {
                for (const char* name : kRunClips) EXPECT_TRUE(clips.contains(name)) << name;
                EXPECT_EQ(data.Clips.front()->Name, "run");
            }
            for (const char* name : kClipsThatEnd) {
                // Title models need not have all of these clips, so absent ones are skipped. For
                // run models nothing slips through, as every name here is also required by
                // kRunClips.
                if (const auto clip = model->Clip(name)) {
                    EXPECT_EQ(clip->Wrap, engine::WrapMode::Once) << name;
                }
            }

            for (const std::string_view slot : kAttachmentSlots) {
                const engine::ModelNode* node = model->FindNode(slot);
                ASSERT_NE(node, nullptr) << slot;
                // A node without a skin would have a negative index and would not follow the
                // bones.
                EXPECT_GE(node->Skin, 0) << slot << " moves with the pet";
                const auto marked = node->Properties.find("attachment");
                ASSERT_NE(marked, node->Properties.end()) << slot;
                // The slot is marked twice, by the node's name and by its "attachment" property,
                // and the two must agree.
                EXPECT_EQ(std::get<std::string>(marked->second), slot);
            }
            // A pet wears one tail and one saddle at a time, so only the largest of each counts.
            // With a body of 2000, a mane of 500, tails of 300, 400 and 350 and saddles of 200,
            // 250 and 100, the sum is 2000 + 500 + 400 + 250 = 3150, within the budget.
            const std::size_t shown =
                Triangles(data, "Body") + Triangles(data, "Mane") +
                std::max({Triangles(data, "Tail1"), Triangles(data, "Tail2"),
                          Triangles(data, "Tail3")}) +
                std::max({Triangles(data, "Saddle1"), Triangles(data, "Saddle2"),
                          Triangles(data, "Saddle3")});
            EXPECT_LE(shown, kPetTriangles);
        }
    }
}

TEST_F(PetAssets, TheMagnetHelmetLoadsAndEveryRunModelHasAPlaceForIt) {
    EXPECT_NE(engine::Resources::Load<engine::Model>(kMagnetHelmetModel), nullptr);
    for (const PetModels& pet : ShippedPets()) {
        const auto model = engine::Resources::Load<engine::Model>(pet.RunModel);
        ASSERT_NE(model, nullptr);
        const engine::ModelNode* holder = model->FindNode("MagnetController");
        ASSERT_NE(holder, nullptr) << pet.Name;
        // The node must also carry a "component" property with the same text; its name alone is
        // not enough.
        const auto component = holder->Properties.find("component");
        ASSERT_NE(component, holder->Properties.end()) << pet.Name;
        EXPECT_EQ(std::get<std::string>(component->second), "MagnetController");
    }
}

TEST_F(PetAssets, ARunModelPlaysItsClipsOnItsOwnBones) {
    const auto model = engine::Resources::Load<engine::Model>(ShippedPets()[0].RunModel);
    ASSERT_NE(model, nullptr);
    engine::GameObject& pet = model->Instantiate();
    auto* animation = pet.GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    // Every channel of every clip finds the bone it moves.
    for (const auto& clip : model->Data().Clips)
        for (const auto& channel : clip->Channels)
            EXPECT_NE(pet.GetTransform().Find(channel.Target), nullptr)
                << clip->Name << " moves " << channel.Target;
    ASSERT_TRUE(animation->Play("slide2"));
    // The frames add up: the slide must still be playing after 20 and be over after 80, which
    // bounds its length from both sides.
    m_Game.Frames(20);
    EXPECT_TRUE(animation->IsPlaying("slide2"));
    m_Game.Frames(60);
    EXPECT_FALSE(animation->IsPlaying("slide2")) << "a slide ends, and the run comes back";
}

TEST_F(PetAssets, TheCatalogueListsEveryItemWithAPictureForItsSlot) {
    const auto catalogue = LoadCosmeticCatalogue();
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->Tails.size(), 23u);
    EXPECT_EQ(catalogue->Saddles.size(), 17u);
    EXPECT_EQ(catalogue->Manes.size(), 8u);
    // The first saddle stands for wearing none, so it has no material, and the loop below skips
    // its slot and picture checks.
    EXPECT_EQ(catalogue->Saddles.front().Slot, kNoSaddle);
    EXPECT_EQ(MakeCosmeticMaterial(catalogue->Saddles.front()), nullptr);

    // Collects the slots of one sort by prefix: "Tail" gives every slot whose name starts with it.
    const auto slotsOf = [](std::string_view prefix) {
        std::set<std::string> slots;
        for (const std::string_view slot : kAttachmentSlots)
            if (slot.starts_with(prefix)) slots.insert(std::string{slot});
        return slots;
    };
    std::set<std::string> names;
    for (const auto* list : {&catalogue->Tails, &catalogue->Saddles, &catalogue->Manes}) {
        for (const CosmeticItem& item : *list) {
            SCOPED_TRACE(item.Name);
            EXPECT_FALSE(item.Name.empty());
            EXPECT_FALSE(item.Description.empty());
            // The list name is part of the key, so a tail and a saddle may share a name but two
            // tails may not.
            EXPECT_TRUE(names.insert(item.List + item.Name).second) << "names differ in a list";
            // Holds both ways: the first item must be owned, and no later item may be. The price
            // check works likewise, with 0 for the first item only.
            EXPECT_EQ(item.Owned, item.Index == 0) << "only the first of each list is free";
            EXPECT_EQ(item.Price == 0, item.Index == 0);
            if (item.Slot == kNoSaddle) continue;
            const std::string prefix = item.List == "Tails"     ? "Tail"
                                       : item.List == "Saddles" ? "Saddle"
                                                                : "Mane";
            // Ties an item to its own sort of slot: a tail placed in a saddle slot fails even
            // though that slot exists.
            EXPECT_TRUE(slotsOf(prefix).contains(item.Slot)) << item.Slot;
            const auto material = MakeCosmeticMaterial(item);
            ASSERT_NE(material, nullptr);
            EXPECT_NE(material->MainTexture(), nullptr);
        }
    }
    // Each shape of tail and saddle is sold in more than one colour way.
    for (const std::string_view slot : kAttachmentSlots) {
        // The mane has a single slot, and its variety is tested by shape in the next test.
        if (slot == "Mane") continue;
        const auto& list = slot.starts_with("Tail") ? catalogue->Tails : catalogue->Saddles;
        EXPECT_GE(std::count_if(list.begin(), list.end(),
                                [&](const CosmeticItem& item) { return item.Slot == slot; }),
                  3)
            << slot;
    }
}

// One mane mesh on every pet, and eight manes: each picture cuts a shape of its own out of it,
// so no two manes are the same locks in another colour.
TEST_F(PetAssets, EveryManeCutsAShapeOfItsOwnOutOfThePetsMane) {
    const auto catalogue = LoadCosmeticCatalogue();
    ASSERT_TRUE(catalogue.has_value());
    // Holds one profile per mane, the number of drawn texels in each column. Colour does not enter
    // into it, so a recoloured copy of a mane gives the same profile and is refused by the insert.
    std::set<std::vector<int>> shapes;
    for (const CosmeticItem& mane : catalogue->Manes) {
        SCOPED_TRACE(mane.Name);
        const auto material = MakeCosmeticMaterial(mane);
        ASSERT_NE(material, nullptr);
        // In cutout mode the picture's alpha decides which parts of the mesh are drawn, which is
        // what lets one mesh show eight shapes.
        EXPECT_EQ(material->Blend(), engine::BlendMode::Cutout);
        const engine::Texture& picture = *material->MainTexture();
        std::vector<int> kept;  // how many texels of each column are drawn
        for (int x = 0; x < picture.Width(); ++x) {
            int opaque = 0;
            for (int y = 0; y < picture.Height(); ++y)
                if (picture.PixelAt(x, y).a > 0.5f) ++opaque;
            kept.push_back(opaque);
        }
        // At least four columns must have something drawn, so an empty or nearly empty picture
        // fails.
        EXPECT_GT(std::ranges::count_if(kept, [&](int n) { return n > 0; }), 3)
            << "a mane keeps some of its locks";
        // Compares counts only, not heights: two pictures with equal counts in every column pass
        // for the same shape, even if the texels sit higher in one.
        EXPECT_TRUE(shapes.insert(kept).second) << "another mane has this shape";
    }
}

TEST_F(PetAssets, ACatalogueOutOfOrderIsRefused) {
    // The JSON is sound, but its only tail has index 1 where the list should begin at 0. The load
    // names the resource without its extension.
    m_Game.WriteResource("Characters/Broken.json",
                         R"({"items":[{"list":"Tails","index":1,"name":"A","description":"B",)"
                         R"("price":5,"slot":"Tail1","material":null}]})");
    EXPECT_FALSE(LoadCosmeticCatalogue("Characters/Broken").has_value());
    EXPECT_TRUE(m_Game.Logged("out of order"));
    // Cut off inside the array, so this one fails as JSON. The loader must answer with an empty
    // optional here too and not let a parse error escape.
    m_Game.WriteResource("Characters/Garbled.json", "{\"items\": [");
    EXPECT_FALSE(LoadCosmeticCatalogue("Characters/Garbled").has_value());
}

}  // namespace
}  // namespace scenes
