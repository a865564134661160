/*
 * Loads a small generated model through the engine's resource loader, instantiates it and checks
 * the result against the numbers the model writer put in. The tests that load a model first create
 * a GameRig, because the load writes its .glb into the resource folder that the rig provides. They
 * then reach into the instantiated tree by path and compare renderers, materials, clips, custom
 * properties and skinning. The expected positions differ from the file's in the sign of z, since
 * the engine mirrors that axis. The last test needs no rig: it compares the committed asset with
 * fresh writer output byte by byte.
 */
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/anim/ModelExtras.h"
#include "engine/anim/TestModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Program.h"
#include "support/GameRig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::IsNull;
using testing::NotNull;
using testmodels::Near;

// Throws instead of returning null, so callers can chain straight on from the result and a wrong
// path ends the test with that path in the message.
Transform& Part(GameObject& root, std::string_view path) {
    Transform* found = root.GetTransform().Find(path);
    if (!found) throw std::runtime_error("the model has no " + std::string{path});
    return *found;
}

TEST(Model, BuildsTheNamedTreeWithRenderersBonesAndClips) {
    rig::GameRig game;
    const auto model = testmodels::Load(testmodels::SkinnedBar());
    ASSERT_THAT(model, NotNull());
    GameObject& bar = model->Instantiate();

    EXPECT_EQ(bar.Name(), "SkinnedBar");
    EXPECT_THAT(Part(bar, "Armature/Lower/Upper").Owner().Name(), Eq("Upper"));
    const auto* skinned = Part(bar, "Bar").Owner().GetComponent<SkinnedMeshRenderer>();
    ASSERT_THAT(skinned, NotNull());
    // The order matters as well as the members: it is the skin's joint order, and the joint
    // matrices are indexed the same way, so Upper is joint 1.
    EXPECT_THAT(skinned->Bones(),
                ElementsAre(&Part(bar, "Armature/Lower"), &Part(bar, "Armature/Lower/Upper")));
    const auto* sign = Part(bar, "Sign").Owner().GetComponent<MeshRenderer>();
    ASSERT_THAT(sign, NotNull());
    // A skinned renderer can also be found as a MeshRenderer, so the lookup above does not prove
    // that the sign is static; the cast does.
    EXPECT_THAT(dynamic_cast<const SkinnedMeshRenderer*>(sign), IsNull());
    // The sign's two primitives become two submeshes of one mesh, with one material for each.
    EXPECT_EQ(sign->GetMesh()->SubmeshCount(), 2u);
    EXPECT_EQ(sign->Materials().size(), 2u);

    const auto* animation = bar.GetComponent<Animation>();
    ASSERT_THAT(animation, NotNull());
    std::vector<std::string> clips;
    for (const auto& state : animation->States()) clips.push_back(state->Name());
    // Clips keep the order of the file, and the first of them becomes the default clip.
    EXPECT_THAT(clips, ElementsAre("Wave", "Idle", "Bow"));
    EXPECT_EQ(animation->DefaultClip(), "Wave");
    EXPECT_FLOAT_EQ(animation->State("Idle")->Length(), 2);
    EXPECT_EQ(animation->State("Bow")->Wrap(), WrapMode::Once);  // marked by the artist
    EXPECT_EQ(animation->State("Wave")->Wrap(), WrapMode::Loop);
}

TEST(Model, InstancesShareMeshesMaterialsAndClips) {
    rig::GameRig game;
    const auto model = testmodels::Load(testmodels::SkinnedBar());
    GameObject& first = model->Instantiate();
    const Template recipe = model->AsTemplate();
    // The second instance goes through the template and gets a parent, so this covers sharing
    // across both ways of instantiating.
    GameObject& second = recipe.Instantiate(&first.GetTransform());

    const auto* a = Part(first, "Sign").Owner().GetComponent<MeshRenderer>();
    const auto* b = Part(second, "Sign").Owner().GetComponent<MeshRenderer>();
    EXPECT_EQ(a->GetMesh(), b->GetMesh());
    EXPECT_EQ(a->Materials(), b->Materials());
    // Clip() is compared by address: equal contents in two separate copies would not pass.
    EXPECT_EQ(&first.GetComponent<Animation>()->State("Wave")->Clip(),
              &second.GetComponent<Animation>()->State("Wave")->Clip());
    EXPECT_EQ(second.GetTransform().Parent(), &first.GetTransform());
}

TEST(Model, KeepsCustomPropertiesWithTickBoxesAsNumbers) {
    rig::GameRig game;
    GameObject& bar = testmodels::Load(testmodels::SkinnedBar())->Instantiate();
    const auto* extras = Part(bar, "Sign").Owner().GetComponent<ModelExtras>();
    ASSERT_THAT(extras, NotNull());
    EXPECT_TRUE(extras->Flag("solid"));
    EXPECT_EQ(extras->Number("solid"), 1);
    EXPECT_EQ(extras->Text("kind"), "sign");
    EXPECT_EQ(extras->Number("height"), 1.5);
    // The second argument is the fallback, returned because "sign" is not a number.
    EXPECT_EQ(extras->Number("kind", -1), -1);  // text read as a number
    EXPECT_FALSE(extras->Has("lane"));
    // The Bar node has no extras in the file, so it gets no component at all rather than an empty
    // one.
    EXPECT_THAT(Part(bar, "Bar").Owner().GetComponent<ModelExtras>(), IsNull());
}

TEST(Model, MirrorsZAndRewindsTrianglesSoFrontsStayFronts) {
    rig::GameRig game;
    GameObject& bar = testmodels::Load(testmodels::SkinnedBar())->Instantiate();
    Transform& sign = Part(bar, "Sign");
    // The file places the sign at (1, 0, 0.25); only z changes sign.
    EXPECT_THAT(sign.LocalPosition(), Near(Vec3{1, 0, -0.25f}));
    // Turned 30 degrees about y in the file: the file's forward (+z there, -z here) swings
    // towards +x.
    const float turn = glm::radians(30.0f);
    EXPECT_THAT(sign.TransformDirection({0, 0, -1}),
                Near(Vec3{std::sin(turn), 0, -std::cos(turn)}));

    const MeshData& signMesh = sign.Owner().GetComponent<MeshRenderer>()->GetMesh()->Data();
    const auto post = signMesh.Submeshes[0];
    // In the file the post's first triangle has its cross product along +z. Mirroring z leaves
    // that product at +z, because all three corners share one z, while the normal turns to -z. The
    // two agree again only if the loader also swaps two corners of the triangle.
    const Vec3 a = signMesh.Positions[signMesh.Indices[post.FirstIndex]];
    const Vec3 b = signMesh.Positions[signMesh.Indices[post.FirstIndex + 1]];
    const Vec3 c = signMesh.Positions[signMesh.Indices[post.FirstIndex + 2]];
    EXPECT_FLOAT_EQ(a.z, -0.05f);
    const Vec3 normal = signMesh.Normals[signMesh.Indices[post.FirstIndex]];
    EXPECT_THAT(normal, Near(Vec3{0, 0, -1}));
    // Fronts wind clockwise here: (b - a) x (c - a) points out of the front.
    EXPECT_THAT(glm::normalize(glm::cross(b - a, c - a)), Near(normal));
    // The board came without normals; the made ones face the same way.
    const auto face = signMesh.Submeshes[1];
    EXPECT_THAT(signMesh.Normals[signMesh.Indices[face.FirstIndex]], Near(Vec3{0, 0, -1}));
    // The face has no colours in the file, so its vertices are filled in with opaque white.
    EXPECT_THAT(signMesh.Colors[signMesh.Indices[face.FirstIndex]], Near(Vec4{1}));
    EXPECT_THAT(signMesh.Colors[signMesh.Indices[post.FirstIndex]],
                Near(Vec4{1, 128 / 255.0f, 0, 1}));

    // Every face of the bar still faces away from its axis, which the file put at z = 0.5.
    const MeshData& barMesh =
        Part(bar, "Bar").Owner().GetComponent<MeshRenderer>()->GetMesh()->Data();
    // Two bands of four sides, two triangles each, make 16 triangles or 48 indices. The assertion
    // also keeps the loop below from passing on an empty mesh.
    ASSERT_EQ(barMesh.Indices.size(), 48u);
    for (std::size_t i = 0; i < barMesh.Indices.size(); i += 3) {
        const Vec3 p = barMesh.Positions[barMesh.Indices[i]];
        const Vec3 q = barMesh.Positions[barMesh.Indices[i + 1]];
        const Vec3 r = barMesh.Positions[barMesh.Indices[i + 2]];
        // Points from the bar's axis to the triangle's centre, with y dropped. For the first
        // triangle that is about (0.033, 0, -0.1), and its front must point along -z for the dot
        // product to be positive.
        const Vec3 outwards = ((p + q + r) / 3.0f - Vec3{0, 0, -0.5f}) * Vec3{1, 0, 1};
        EXPECT_GT(glm::dot(glm::cross(q - p, r - p), outwards), 0) << "triangle " << i / 3;
    }
    EXPECT_THAT(barMesh.Colors[0], Near(Vec4{0.9f, 0.3f, 0.1f, 1}));  // linear, opaque
}

TEST(Model, ReadsAMaterialPerSubmesh) {
    rig::GameRig game;
    GameObject& bar = testmodels::Load(testmodels::SkinnedBar())->Instantiate();
    const auto& paint = *Part(bar, "Bar").Owner().GetComponent<MeshRenderer>()->GetMaterial();
    const auto& sign = Part(bar, "Sign").Owner().GetComponent<MeshRenderer>()->Materials();
    const Material& post = *sign[0];
    const Material& face = *sign[1];

    struct Case {
        const Material& Surface;
        BlendMode Blend;
        bool DoubleSided;
        Vec4 Color;
        bool Textured;
    };
    // The blend modes come from the file's alphaMode: none given means opaque, BLEND means Alpha
    // and MASK means Cutout.
    for (const Case& c : {Case{paint, BlendMode::Opaque, false, {1, 0.5f, 0.25f, 1}, false},
                          Case{post, BlendMode::Alpha, false, {1, 1, 1, 0.5f}, false},
                          Case{face, BlendMode::Cutout, true, {1, 1, 1, 1}, true}}) {
        EXPECT_EQ(c.Surface.GetShader(), Shader::Lit);
        EXPECT_EQ(c.Surface.Blend(), c.Blend);
        EXPECT_EQ(c.Surface.DoubleSided(), c.DoubleSided);
        EXPECT_THAT(c.Surface.Color(), Near(c.Color));
        EXPECT_EQ(c.Surface.MainTexture() != nullptr, c.Textured);
    }
    EXPECT_FLOAT_EQ(face.GetFloat("_Cutoff"), 0.3f);
    const Texture& picture = *face.MainTexture();
    ASSERT_EQ(picture.Width(), 2);
    // Pixel (0, 0) is the first one the writer stored and (1, 1) the last, so this also pins the
    // row order.
    EXPECT_THAT(picture.PixelAt(0, 0), Near(Vec4{1, 0, 0, 1}));
    EXPECT_THAT(picture.PixelAt(1, 1), Near(Vec4{1, 1, 1, 0}));
    EXPECT_EQ(picture.GetFilter(), Texture::Filter::Nearest);
    EXPECT_EQ(picture.GetWrap(), Texture::Wrap::Clamp);
    EXPECT_FALSE(picture.Mipmaps());
}

TEST(Model, JointMatricesAreIdentityInBindPoseAndFollowTheBones) {
    rig::GameRig game;
    GameObject& bar = testmodels::Load(testmodels::SkinnedBar())->Instantiate();
    bar.GetTransform().SetPosition({3, 0, 7});  // the whole model moving changes nothing
    const auto& skinned = *Part(bar, "Bar").Owner().GetComponent<SkinnedMeshRenderer>();
    // Compared column by column, because Near works on the components of a vector.
    for (const Mat4& joint : skinned.JointMatrices())
        for (int column = 0; column < 4; ++column)
            EXPECT_THAT(joint[column], Near(Mat4{1}[column]));

    // Bend the upper bone: a vertex at the top of the bar, one bone length above Upper's origin
    // in the bind pose, lands where Upper now puts that point.
    Transform& upper = Part(bar, "Armature/Lower/Upper");
    upper.SetLocalEulerAngles({0, 0, 30});
    // Vertex 8 opens the third ring of four. It is weighted to Upper alone, so joint matrix 1 by
    // itself gives its skinned position.
    const Vec3 top = skinned.GetMesh()->Data().Positions[8];
    ASSERT_THAT(top, Near(Vec3{-0.1f, 2, -0.6f}));
    const Vec3 skinnedTop = Vec3{skinned.JointMatrices()[1] * Vec4{top, 1}};
    // Upper's bind position is (0, 1, -0.5), so the vertex sits at (-0.1, 1, -0.1) in Upper's
    // space. That point goes out through the bent bone and back into the renderer's space, where
    // the joint matrix delivers its result.
    const Vec3 expected =
        skinned.GetTransform().InverseTransformPoint(upper.TransformPoint(top - Vec3{0, 1, -0.5f}));
    EXPECT_THAT(skinnedTop, Near(expected));
}

std::vector<std::uint8_t> WithAccessorCountRaised(std::vector<std::uint8_t> glb) {
    // Turns the first accessor's count into one that needs far more data than its view holds.
    const std::string text(glb.begin(), glb.end());
    // The search string is 8 characters long, so this lands on the first digit. Overwriting digits
    // in place keeps the file's length, so the sizes in its header still hold: 12 becomes 99,
    // which asks for 1188 bytes from a view of 144.
    std::size_t at = text.find("\"count\":") + 8;
    while (std::isdigit(glb[at])) glb[at++] = '9';
    return glb;
}

TEST(Model, BrokenFilesFailToLoadWithAWarning) {
    rig::GameRig game;
    const std::vector<std::uint8_t> good = testmodels::SkinnedBar();
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Logged;
    };
    // The cases fail at different depths: no glTF at all, a valid header with most of the data
    // gone, and a well-formed file whose accessor reaches beyond its view.
    for (const Case& c : {Case{"Garbage",
                               {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l'},
                               "Garbage\" cannot be read"},
                          Case{"CutShort", {good.begin(), good.begin() + 200}, "CutShort"},
                          Case{"Overrun", WithAccessorCountRaised(good), "runs past"}}) {
        EXPECT_THAT(testmodels::Load(c.Bytes, c.Name), IsNull()) << c.Name;
        EXPECT_TRUE(game.Logged(c.Logged)) << c.Name;
    }
}

// The engine's picture tests draw the committed copy. After changing the writer, run this test
// with SCAMPERLY_WRITE_TEST_ASSETS=1 to write the file anew.
TEST(SkinnedBarAsset, CommittedFileIsWhatTheWriterMakes) {
    const auto file = platform::Program::ShippedDataFolders().front() / "Test/SkinnedBar.glb";
    const std::vector<std::uint8_t> fresh = testmodels::SkinnedBar();
    // Writing comes before reading, so a run that renews the file compares against the new bytes.
    // Any value of the variable counts, since only its presence is tested.
    if (std::getenv("SCAMPERLY_WRITE_TEST_ASSETS")) testmodels::WriteFile(file, fresh);
    // A missing file reads as no bytes and so fails the comparison below.
    std::ifstream in{file, std::ios::binary};
    const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>{in}, {}};
    EXPECT_TRUE(committed == fresh) << file << " differs from what the test model writer makes";
}

}  // namespace
}  // namespace engine
