/*
 * Reads a glTF file and converts it into the engine's own model data, mirroring positions,
 * rotations and matrices on the way. ImportModel runs the steps in order: materials and meshes,
 * nodes, the links between nodes, and then skins and clips, which need the node paths that linking
 * works out. Binary data is reached through View, which checks an accessor's bounds before Read
 * touches a byte, and references between lists go through At. A broken structure throws from Fail
 * and ends the import, while an unreadable picture or an unsupported part is left out and the rest
 * still loads.
 */
#include "engine/anim/ModelImporter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include "platform/Log.h"

namespace engine {
namespace {

namespace gltf = tinygltf;

// glTF is right-handed and the engine left-handed: mirroring z turns one into the other. A
// mirrored rotation turns the other way about the mirrored axis, so a quaternion keeps w and
// becomes -(kMirror * xyz); a matrix becomes kMirror * m * kMirror.
constexpr Vec3 kMirror{1, 1, -1};

// (1, 2, 3) becomes (1, 2, -3). Normals go through here as well, since a mirror keeps their
// length.
Vec3 MirrorPoint(Vec3 p) { return p * kMirror; }
// A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). About z the two
// sign changes cancel and the rotation stays as it is.
Vec4 MirrorRotation(Vec4 xyzw) { return Vec4{-Vec3{xyzw} * kMirror, xyzw.w}; }
// The mirror is its own inverse, so mirroring two matrices and multiplying them gives the same as
// mirroring their product. Node poses and bind matrices therefore still fit together after each is
// converted alone.
Mat4 MirrorMatrix(const Mat4& m) {
    const Mat4 mirror = glm::scale(Mat4{1}, kMirror);
    return mirror * m * mirror;
}

// Nothing in the importer catches this, so it reaches the caller of ImportModel and no half-built
// model is returned.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Looks up a reference from the file, or fails with its kind and number. glTF's -1 for "none"
// fails too, so optional references are tested before they get here.
template <class List>
const auto& At(const List& list, int index, const char* what) {
    if (index < 0 || std::size_t(index) >= list.size()) Fail(fmt::format("no {} {}", what, index));
    return list[std::size_t(index)];
}

// ---- accessors

// An accessor checked against its buffer: `Count` elements of `Components` numbers each.
struct AccessorView {
    // Points into the loaded file's buffer, so a view must not outlive the gltf::Model it came
    // from.
    const std::uint8_t* Data = nullptr;
    std::size_t Count = 0;
    // Bytes from one element to the next, which exceeds an element's own size when attributes are
    // interleaved.
    std::size_t Stride = 0;
    int Components = 0;
    int ComponentType = 0;
    bool Normalized = false;

    // Integers read as themselves, or as 0..1 (-1..1 when signed) when normalised.
    double Read(std::size_t element, int component) const;
};

// Copies the bytes, because a position in the file's buffer needn't be aligned for T.
template <class T>
T Load(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The caller keeps element and component in range; View has checked that the bytes for those are
// there.
double AccessorView::Read(std::size_t element, int component) const {
    const std::uint8_t* at = Data + element * Stride;
    // Signed types have one step more below zero: the byte -128 gives -1.008 and is raised to -1,
    // while 127 gives 1.
    const auto normalise = [&](double value, double max) {
        return Normalized ? std::max(value / max, -1.0) : value;
    };
    switch (ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(at + component * 4);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalise(Load<std::uint8_t>(at + component), 255);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return normalise(Load<std::int8_t>(at + component), 127);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return normalise(Load<std::uint16_t>(at + component * 2), 65535);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return normalise(Load<std::int16_t>(at + component * 2), 32767);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(at + component * 4);
        default:
            return 0;
    }
}

// Checks an accessor and returns a view that Read can use without further tests. `widths` lists
// the numbers of components the caller can take.
AccessorView View(const gltf::Model& model, int index, std::initializer_list<int> widths) {
    const gltf::Accessor& accessor = At(model.accessors, index, "accessor");
    AccessorView view;
    view.Components = gltf::GetNumComponentsInType(std::uint32_t(accessor.type));
    if (std::find(widths.begin(), widths.end(), view.Components) == widths.end())
        Fail(fmt::format("accessor {} has {} components per element", index, view.Components));
    // Sparse accessors keep part of their values in a separate list, which Read doesn't follow.
    if (accessor.sparse.isSparse) Fail(fmt::format("accessor {} is sparse", index));
    const int componentSize = gltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType));
    // Doubles have a valid size, but Read has no case for them and would give zeros.
    if (componentSize <= 0 || accessor.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE)
        Fail(fmt::format("accessor {} has an unknown component type", index));
    const gltf::BufferView& bufferView = At(model.bufferViews, accessor.bufferView, "buffer view");
    const gltf::Buffer& buffer = At(model.buffers, bufferView.buffer, "buffer");

    const std::size_t elementSize = std::size_t(componentSize) * std::size_t(view.Components);
    // The buffer view's stride, or the element size when the data is packed tightly; a negative
    // result means that the two don't go together.
    const int stride = accessor.ByteStride(bufferView);
    if (stride <= 0 || std::size_t(stride) < elementSize)
        Fail(fmt::format("accessor {} has a bad stride", index));
    view.Count = accessor.count;
    view.Stride = std::size_t(stride);
    view.ComponentType = accessor.componentType;
    view.Normalized = accessor.normalized;

    // Every byte read must lie inside the view, and the view inside its buffer.
    const std::size_t viewEnd = bufferView.byteOffset + bufferView.byteLength;
    // A sum that overflowed would come out smaller than the offset, so the first test catches what
    // the second would let pass.
    if (viewEnd < bufferView.byteOffset || viewEnd > buffer.data.size())
        Fail(fmt::format("buffer view {} runs past its buffer", accessor.bufferView));
    if (view.Count > 0) {
        const std::size_t room = bufferView.byteLength;
        // The last element needs only its own size, not a full stride. Three elements of 12 bytes
        // at a stride of 16 fit into 44 bytes: (44 - 12) / 16 = 2, which covers the two steps
        // after the first. The earlier tests keep the subtractions from going below zero, and
        // dividing avoids a product that could overflow.
        const bool fits =
            accessor.byteOffset <= room && elementSize <= room - accessor.byteOffset &&
            (view.Count - 1) <= (room - accessor.byteOffset - elementSize) / view.Stride;
        if (!fits) Fail(fmt::format("accessor {} runs past its buffer view", index));
    }
    view.Data = buffer.data.data() + bufferView.byteOffset + accessor.byteOffset;
    return view;
}

// Elements with fewer components than N keep the rest of `fill`.
template <int N>
std::vector<glm::vec<N, float>> ReadVectors(const gltf::Model& model, int index,
                                            std::initializer_list<int> widths = {N},
                                            glm::vec<N, float> fill = glm::vec<N, float>{0}) {
    const AccessorView view = View(model, index, widths);
    // Starting from the fill is what makes a colour of three components opaque: its fourth number
    // stays at the fill's 1.
    std::vector<glm::vec<N, float>> values(view.Count, fill);
    for (std::size_t i = 0; i < view.Count; ++i)
        for (int c = 0; c < std::min(N, view.Components); ++c)
            values[i][c] = float(view.Read(i, c));
    return values;
}

// For key times: the width of 1 makes View refuse an accessor of vectors.
std::vector<float> ReadScalars(const gltf::Model& model, int index) {
    const AccessorView view = View(model, index, {1});
    std::vector<float> values(view.Count);
    for (std::size_t i = 0; i < view.Count; ++i) values[i] = float(view.Read(i, 0));
    return values;
}

// ---- custom properties

Extras ReadExtras(const gltf::Value& extras) {
    Extras values;
    // A node or clip without custom properties ends up here and gets an empty map.
    if (!extras.IsObject()) return values;
    for (const std::string& key : extras.Keys()) {
        const gltf::Value& value = extras.Get(key);
        if (value.IsBool())
            values[key] = value.Get<bool>() ? 1.0 : 0.0;
        else if (value.IsNumber())
            values[key] = value.GetNumberAsDouble();
        else if (value.IsString())
            values[key] = value.Get<std::string>();
        // Lists and groups have no use in the game yet.
    }
    return values;
}

// ---- textures and materials

std::shared_ptr<Texture> ImportTexture(const gltf::Model& model, int index) {
    const gltf::Texture& source = At(model.textures, index, "texture");
    const gltf::Image& image = At(model.images, source.source, "image");
    if (image.image.empty() || image.width <= 0 || image.height <= 0 ||
        (image.bits != 8 && image.bits != 16) || image.component < 1 || image.component > 4) {
        Log::Warning("Model: image {} \"{}\" could not be read", source.source, image.name);
        // The material is then made without a picture. Null is also the answer kept in the texture
        // cache.
        return nullptr;
    }
    const std::size_t pixels = std::size_t(image.width) * std::size_t(image.height);
    const std::size_t channelBytes = std::size_t(image.bits / 8);
    // The loop below reads this many bytes, so a short picture has to be refused first.
    if (image.image.size() < pixels * std::size_t(image.component) * channelBytes)
        Fail(fmt::format("image {} holds fewer pixels than its size", source.source));
    std::vector<std::uint8_t> rgba(pixels * 4);
    for (std::size_t p = 0; p < pixels; ++p) {
        // Alpha starts opaque, for pictures of three components that don't overwrite it.
        std::uint8_t channel[4]{0, 0, 0, 255};
        for (int c = 0; c < image.component; ++c) {
            // Sixteen-bit pictures keep their high byte (little-endian: the second).
            const std::size_t at =
                (p * std::size_t(image.component) + std::size_t(c)) * channelBytes;
            // For 8 bits channelBytes is 1, so this is the byte at `at` itself; for 16 bits it is
            // the one after.
            channel[c] = image.image[at + channelBytes - 1];
        }
        // The second component is alpha here, so it has to be moved to channel 3 before grey is
        // copied over it.
        if (image.component <= 2) {  // grey, or grey and alpha
            channel[3] = image.component == 2 ? channel[1] : 255;
            channel[1] = channel[2] = channel[0];
        }
        std::memcpy(&rgba[p * 4], channel, 4);
    }
    auto texture = std::make_shared<Texture>(image.width, image.height, std::move(rgba));
    if (source.sampler >= 0) {
        const gltf::Sampler& sampler = At(model.samplers, source.sampler, "sampler");
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
            texture->SetFilter(Texture::Filter::Nearest);
        // Modes other than clamping, mirrored repeat included, become Repeat.
        texture->SetWrap(sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE
                             ? Texture::Wrap::Clamp
                             : Texture::Wrap::Repeat);
        // An unset filter is negative and gets mipmaps. Plain nearest and linear are the two
        // constants below the mipmap ones, so they turn mipmaps off.
        texture->SetMipmaps(sampler.minFilter < 0 ||
                            sampler.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST);
    } else {
        texture->SetWrap(Texture::Wrap::Repeat);  // glTF's default
    }
    return texture;
}

std::shared_ptr<Material> ImportMaterial(const gltf::Model& model, const gltf::Material& source,
                                         std::map<int, std::shared_ptr<Texture>>& textures) {
    // The extension's presence alone picks the shader; its contents aren't read.
    const bool unlit = source.extensions.contains("KHR_materials_unlit");
    auto material = std::make_shared<Material>(unlit ? Shader::Unlit : Shader::Lit);
    const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4)
        material->SetColor(
            Vec4{float(factor[0]), float(factor[1]), float(factor[2]), float(factor[3])});
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
        // Materials that name the same texture share one object. A failed import is stored as null
        // and still counts as contained, so it isn't tried, or warned about, again for the next
        // material.
        if (!textures.contains(index)) textures[index] = ImportTexture(model, index);
        if (textures[index]) material->SetMainTexture(textures[index]);
    }
    // The remaining mode, opaque, leaves the blend that a new material has.
    if (source.alphaMode == "BLEND") {
        material->SetBlend(BlendMode::Alpha);
    } else if (source.alphaMode == "MASK") {
        material->SetBlend(BlendMode::Cutout);
        // The cutoff is passed on only for masked materials, where alpha decides which pixels are
        // kept.
        material->SetFloat("_Cutoff", float(source.alphaCutoff));
    }
    material->SetDoubleSided(source.doubleSided);
    return material;
}

// ---- meshes

void AppendPrimitive(const gltf::Model& model, const gltf::Primitive& primitive, MeshData& mesh) {
    // Gives -1 for an absent attribute, the same value glTF uses for an absent reference, so
    // callers can test for it or let View refuse it.
    const auto attribute = [&](const char* name) {
        const auto it = primitive.attributes.find(name);
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    if (attribute("POSITION") < 0) Fail("a primitive has no positions");
    MeshData part;
    part.Positions = ReadVectors<3>(model, attribute("POSITION"));
    const std::size_t count = part.Positions.size();
    for (Vec3& position : part.Positions) position = MirrorPoint(position);

    if (primitive.indices >= 0) {
        const AccessorView view = View(model, primitive.indices, {1});
        for (std::size_t i = 0; i < view.Count; ++i) {
            // A double holds each 32-bit index exactly, so the comparison and the cast back lose
            // nothing.
            const double index = view.Read(i, 0);
            if (index >= double(count)) Fail("a triangle points past its primitive's vertices");
            part.Indices.push_back(std::uint32_t(index));
        }
    } else {
        // Without an index list each three vertices in a row form a triangle, so the indices are
        // simply 0, 1, 2 and on.
        for (std::size_t i = 0; i < count; ++i) part.Indices.push_back(std::uint32_t(i));
    }
    // The swap below takes whole triangles. With 7 indices its last step would start at 6 and
    // reach for 8.
    if (part.Indices.size() % 3 != 0) Fail("a primitive's triangle list is cut short");
    // Mirrored, a front face would wind counter-clockwise; the engine's fronts wind clockwise.
    for (std::size_t i = 0; i < part.Indices.size(); i += 3)
        std::swap(part.Indices[i + 1], part.Indices[i + 2]);

    // The lists are joined by vertex number later, so an attribute has to have one value for each
    // position.
    const auto sized = [&](auto values, const char* what) {
        if (values.size() != count)
            Fail(fmt::format("a primitive's {} do not match its positions", what));
        return values;
    };
    if (attribute("NORMAL") >= 0) {
        part.Normals = sized(ReadVectors<3>(model, attribute("NORMAL")), "normals");
        for (Vec3& normal : part.Normals) normal = MirrorPoint(normal);
    } else {
        // Comes after the mirroring and the swapped winding, so it works on the triangles as the
        // engine will see them.
        part.RecalculateNormals();
    }
    // Colours of three components are opaque; a part without colours is white.
    if (attribute("COLOR_0") >= 0)
        part.Colors =
            sized(ReadVectors<4>(model, attribute("COLOR_0"), {3, 4}, Vec4{1}), "colours");
    else
        part.Colors.assign(count, Vec4{1});
    // Without uvs the list stays empty here, and the merging below decides whether it needs
    // filling.
    if (attribute("TEXCOORD_0") >= 0)
        part.TexCoords = sized(ReadVectors<2>(model, attribute("TEXCOORD_0")), "uvs");
    if (attribute("JOINTS_0") >= 0) {
        // Joint numbers pass through floats, which hold 16-bit integers exactly.
        for (const Vec4& joints : sized(ReadVectors<4>(model, attribute("JOINTS_0")), "joints"))
            part.Joints.push_back({std::uint16_t(joints.x), std::uint16_t(joints.y),
                                   std::uint16_t(joints.z), std::uint16_t(joints.w)});
        // Joints without weights are refused: the missing attribute gives -1, which fails inside
        // View.
        part.Weights = sized(ReadVectors<4>(model, attribute("WEIGHTS_0")), "weights");
    }

    // Parts of one mesh share one vertex list, so what one part lacks the others get filled.
    const std::size_t before = mesh.Positions.size();
    // Adds this part's list to the mesh's. If a first part of 4 vertices had no uvs and a second
    // of 3 has them, the list is first brought to 4 fillers and then grows to 7. The other way
    // round, 3 fillers follow the 4 real ones. An attribute that no part has had so far stays
    // empty.
    const auto append = [&](auto& into, const auto& from, auto fill) {
        if (from.empty() && into.empty()) return;
        into.resize(before, fill);
        if (from.empty())
            into.resize(before + count, fill);
        else
            into.insert(into.end(), from.begin(), from.end());
    };
    // This grows Positions, so the lists after it must measure themselves by `before`, not by the
    // current size.
    append(mesh.Positions, part.Positions, Vec3{0});
    append(mesh.Normals, part.Normals, kUp);
    append(mesh.Colors, part.Colors, Vec4{1});
    append(mesh.TexCoords, part.TexCoords, Vec2{0});
    append(mesh.Joints, part.Joints, std::array<std::uint16_t, 4>{});
    // The fillers tie a vertex wholly to joint 0, so a rigid part inside a skinned mesh follows
    // the skin's first bone. With weights of 0 it would have no bone to place it.
    append(mesh.Weights, part.Weights, Vec4{1, 0, 0, 0});
    // Where the part's indices begin and how many there are, noted before they are added.
    mesh.Submeshes.push_back(
        {std::uint32_t(mesh.Indices.size()), std::uint32_t(part.Indices.size())});
    // Indices count from the part's own first vertex. After 4 earlier vertices, index 2 becomes 6.
    for (const std::uint32_t index : part.Indices)
        mesh.Indices.push_back(std::uint32_t(before) + index);
}

// Joins a mesh's primitives into one geometry with a submesh for each. `materials` must be in the
// file's order, since primitives refer to it by number.
ModelMesh ImportMesh(const gltf::Model& model, const gltf::Mesh& source,
                     const std::vector<std::shared_ptr<Material>>& materials) {
    MeshData data;
    ModelMesh mesh;
    for (const gltf::Primitive& primitive : source.primitives) {
        // A mode of -1 means that the file gave none, which in glTF stands for triangles.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            Log::Warning("Model: mesh \"{}\" has a part that is not triangles; it is left out",
                         source.name);
            continue;
        }
        AppendPrimitive(model, primitive, data);
        // Added together with the submesh, and skipped together with it above, so material i
        // belongs to submesh i. A primitive without a material gets a plain one of its own.
        mesh.Materials.push_back(primitive.material < 0
                                     ? std::make_shared<Material>()
                                     : At(materials, primitive.material, "material"));
    }
    mesh.Geometry = std::make_shared<Mesh>(std::move(data));
    return mesh;
}

// The highest joint number that has an influence, or -1 for a mesh without joints, which then fits
// any skin. Slots of weight 0 don't count, so an unused number left in one doesn't get the mesh
// refused.
int HighestJoint(const MeshData& mesh) {
    int highest = -1;
    for (std::size_t v = 0; v < mesh.Joints.size(); ++v)
        for (int i = 0; i < 4; ++i)
            if (mesh.Weights[v][i] > 0) highest = std::max(highest, int(mesh.Joints[v][i]));
    return highest;
}

// ---- nodes

ModelNode ImportNode(const gltf::Node& source, int index) {
    ModelNode node;
    // An unnamed node 3 becomes "Node3". The name is therefore not empty, which matters because an
    // empty path later means that a node is outside the scene.
    node.Name = source.name.empty() ? fmt::format("Node{}", index) : source.name;
    // Taken over unchecked; ImportModel tests both numbers once the meshes and skins are there.
    node.Mesh = source.mesh;
    node.Skin = source.skin;
    node.Properties = ReadExtras(source.extras);
    const auto& t = source.translation;
    const auto& r = source.rotation;
    const auto& s = source.scale;
    // A node gives its pose either as one matrix or as separate parts. The matrix is taken apart,
    // since the engine's nodes hold position, rotation and scale.
    if (source.matrix.size() == 16) {
        Mat4 pose;
        // glTF stores matrices by column, as glm does: number 12 goes to pose[3][0], the x of the
        // translation.
        for (int i = 0; i < 16; ++i) pose[i / 4][i % 4] = float(source.matrix[std::size_t(i)]);
        pose = MirrorMatrix(pose);
        node.Position = Vec3{pose[3]};
        // The length of each axis column is the scale along that axis.
        node.Scale = Vec3{glm::length(Vec3{pose[0]}), glm::length(Vec3{pose[1]}),
                          glm::length(Vec3{pose[2]})};
        // A scale of 0 would divide by zero below; such a node keeps the identity rotation.
        if (glm::all(glm::greaterThan(node.Scale, Vec3{0})))
            node.Rotation = glm::normalize(
                glm::quat_cast(glm::mat3{Vec3{pose[0]} / node.Scale.x, Vec3{pose[1]} / node.Scale.y,
                                         Vec3{pose[2]} / node.Scale.z}));
        return node;
    }
    // Parts the file leaves out keep the defaults of ModelNode: no offset, no turn and a scale of
    // 1.
    if (t.size() == 3) node.Position = MirrorPoint(Vec3{float(t[0]), float(t[1]), float(t[2])});
    if (r.size() == 4)
        node.Rotation = glm::normalize(
            ToQuat(MirrorRotation(Vec4{float(r[0]), float(r[1]), float(r[2]), float(r[3])})));
    // Scale isn't mirrored: kMirror on both sides of a scaling matrix cancels out.
    if (s.size() == 3) node.Scale = Vec3{float(s[0]), float(s[1]), float(s[2])};
    return node;
}

// Links children to parents and finds the roots; a node may have one parent and no loops.
void LinkNodes(const gltf::Model& model, ModelData& data, std::vector<std::string>& paths) {
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        for (const int child : model.nodes[i].children) {
            // Called for its check alone, as it returns a const reference and the node is changed
            // below.
            At(data.Nodes, child, "node");
            ModelNode& linked = data.Nodes[std::size_t(child)];
            // A parent already set means that the child was listed before, by this node or
            // another. Instantiate would otherwise build it twice.
            if (linked.Parent >= 0 || std::size_t(child) == i)
                Fail(fmt::format("node {} has more than one parent", child));
            linked.Parent = int(i);
            data.Nodes[i].Children.push_back(child);
        }
    }
    if (!model.scenes.empty()) {
        // A file with scenes but no default uses the first. Nodes that only other scenes hold stay
        // in the list, but get no path and no object.
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        for (const int root : At(model.scenes, scene, "scene").nodes) {
            // Such a node would be built twice, once under the root and once under its parent.
            if (At(data.Nodes, root, "node").Parent >= 0)
                Fail(fmt::format("node {} is a scene root and a child", root));
            data.Roots.push_back(root);
        }
    } else {
        // Without scenes, each node that has no parent becomes a root.
        for (std::size_t i = 0; i < data.Nodes.size(); ++i)
            if (data.Nodes[i].Parent < 0) data.Roots.push_back(int(i));
    }
    // Paths from the instance's root. Walking down from roots that have no parent visits each
    // node once, so a loop of nodes can only leave those nodes out.
    paths.assign(data.Nodes.size(), {});
    // Reversed, so that taking from the back visits the roots in their own order.
    std::vector<int> pending(data.Roots.rbegin(), data.Roots.rend());
    // A root's path is its bare name, without the instance's root object: "Armature", then
    // "Armature/Hip". Nodes that the walk doesn't reach keep an empty path, which skins and clips
    // take as "outside the scene".
    for (const int root : data.Roots) paths[std::size_t(root)] = data.Nodes[std::size_t(root)].Name;
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (const int child : data.Nodes[std::size_t(node)].Children) {
            paths[std::size_t(child)] =
                paths[std::size_t(node)] + "/" + data.Nodes[std::size_t(child)].Name;
            pending.push_back(child);
        }
    }
}

// ---- skins

ModelSkin ImportSkin(const gltf::Model& model, const gltf::Skin& source,
                     const std::vector<std::string>& paths) {
    ModelSkin skin;
    for (const int joint : source.joints) {
        At(model.nodes, joint, "node");
        // Instantiate builds no object for such a node, yet it looks up each bone's object without
        // a test.
        if (paths[std::size_t(joint)].empty())
            Fail(fmt::format("skin \"{}\" has a bone outside the scene", source.name));
        skin.Joints.push_back(joint);
    }
    // A skin without matrices uses the identity, which means that the mesh is already in each
    // bone's space.
    skin.InverseBindMatrices.assign(skin.Joints.size(), Mat4{1});
    if (source.inverseBindMatrices >= 0) {
        const AccessorView view = View(model, source.inverseBindMatrices, {16});
        // Extra matrices are ignored; too few would leave bones without one.
        if (view.Count < skin.Joints.size())
            Fail(fmt::format("skin \"{}\" lacks bind matrices", source.name));
        for (std::size_t j = 0; j < skin.Joints.size(); ++j) {
            Mat4 matrix;
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(view.Read(j, i));
            // The vertices are mirrored already, so the matrices that take them into bone space
            // have to be as well.
            skin.InverseBindMatrices[j] = MirrorMatrix(matrix);
        }
    }
    return skin;
}

// ---- clips

WrapMode ReadWrap(const gltf::Value& extras) {
    // Artists mark clips that play once (a jump, a turn) with a "wrap" property.
    const Extras values = ReadExtras(extras);
    const auto it = values.find("wrap");
    // A "wrap" that holds a number gives null here and loops, like a missing one or an unknown
    // word.
    const std::string* wrap = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (wrap && *wrap == "once") return WrapMode::Once;
    if (wrap && *wrap == "clamp") return WrapMode::ClampForever;
    return WrapMode::Loop;
}

// Builds one clip with its channels aimed at node paths, the form that Animation looks up under an
// instance's root. Channels the engine can't use are left out, and a clip may end up with none.
std::shared_ptr<AnimationClip> ImportClip(const gltf::Model& model, const gltf::Animation& source,
                                          int index, const std::vector<std::string>& paths) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = source.name.empty() ? fmt::format("Animation{}", index) : source.name;
    clip->Wrap = ReadWrap(source.extras);
    for (const gltf::AnimationChannel& link : source.channels) {
        AnimationChannel channel;
        if (link.target_path == "translation")
            channel.Animated = AnimationChannel::Property::Position;
        else if (link.target_path == "rotation")
            channel.Animated = AnimationChannel::Property::Rotation;
        else if (link.target_path == "scale")
            channel.Animated = AnimationChannel::Property::Scale;
        else
            continue;  // morph weights: the engine has no morph targets
        At(model.nodes, link.target_node, "node");
        // paths has an entry per node of the file, so the check above covers this index too.
        channel.Target = paths[std::size_t(link.target_node)];
        if (channel.Target.empty()) continue;  // a node outside the scene: nothing to move

        const gltf::AnimationSampler& sampler = At(source.samplers, link.sampler, "sampler");
        channel.Mode = sampler.interpolation == "STEP"          ? Interpolation::Step
                       : sampler.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                : Interpolation::Linear;
        channel.Times = ReadScalars(model, sampler.input);
        // Sampling finds its keys by binary search, which needs them in ascending order; equal
        // times are allowed.
        if (!std::is_sorted(channel.Times.begin(), channel.Times.end()))
            Fail(fmt::format("clip \"{}\" has keys out of order", clip->Name));
        const bool rotation = channel.Animated == AnimationChannel::Property::Rotation;
        // The accepted width depends on the property, so a rotation stored with three numbers is
        // refused. Positions and scales leave the fourth at 0.
        channel.Values = ReadVectors<4>(model, sampler.output, {rotation ? 4 : 3});
        // Five cubic keys need fifteen values: in-tangent, value and out-tangent for each.
        const std::size_t perKey = channel.Mode == Interpolation::CubicSpline ? 3 : 1;
        if (channel.Values.size() != channel.Times.size() * perKey)
            Fail(fmt::format("clip \"{}\" has values that do not match its keys", clip->Name));
        // Tangents are converted like the values between them. That holds because mirroring only
        // changes signs, so the mirrored curve is the curve through mirrored keys. Scales stay as
        // they are.
        for (Vec4& value : channel.Values)
            if (rotation)
                value = MirrorRotation(value);
            else if (channel.Animated == AnimationChannel::Property::Position)
                value = Vec4{MirrorPoint(Vec3{value}), 0};
        // The keys are sorted, so the last is the latest. The clip lasts as long as its longest
        // channel, and shorter ones hold their last value until then.
        if (!channel.Times.empty()) clip->Length = std::max(clip->Length, channel.Times.back());
        clip->Channels.push_back(std::move(channel));
    }
    return clip;
}

// ---- the whole file

gltf::Model ReadFile(const std::filesystem::path& file) {
    gltf::TinyGLTF loader;
    gltf::Model model;
    std::string error, warning;
    // The comparison is exact, so only a lower-case ".glb" is read as binary.
    const bool binary = file.extension() == ".glb";
    const bool read = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                             : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    // Logged before a failure is thrown, so that warnings about a file that can't be read aren't
    // lost.
    if (!warning.empty()) Log::Warning("Model: {}: {}", file.filename().string(), warning);
    if (!read) Fail(error.empty() ? "not a glTF file" : error);
    return model;
}

}  // namespace

std::shared_ptr<Model> ImportModel(const std::filesystem::path& file) {
    const gltf::Model model = ReadFile(file);
    ModelData data;
    data.Name = file.stem().string();

    std::vector<std::shared_ptr<Material>> materials;
    // Shared by all materials of this file and dropped at the end; the materials keep the textures
    // they use.
    std::map<int, std::shared_ptr<Texture>> textures;
    for (const gltf::Material& material : model.materials)
        materials.push_back(ImportMaterial(model, material, textures));
    for (const gltf::Mesh& mesh : model.meshes)
        data.Meshes.push_back(ImportMesh(model, mesh, materials));

    // All nodes are made before they are linked, since a node may name children that come later in
    // the file.
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        data.Nodes.push_back(ImportNode(model.nodes[i], int(i)));
    std::vector<std::string> paths;
    LinkNodes(model, data, paths);
    for (const gltf::Skin& skin : model.skins) data.Skins.push_back(ImportSkin(model, skin, paths));

    for (ModelNode& node : data.Nodes) {
        // Instantiate indexes meshes and skins without a test, so wrong numbers must be stopped
        // here.
        if (node.Mesh >= 0) At(data.Meshes, node.Mesh, "mesh");
        if (node.Skin < 0) continue;
        const ModelSkin& skin = At(data.Skins, node.Skin, "skin");
        // The renderer indexes the bone list with these; one too far reads past it.
        if (node.Mesh < 0) Fail(fmt::format("node \"{}\" has a skin but no mesh", node.Name));
        // With 4 joints in the skin the highest number allowed is 3. A mesh without joints gives
        // -1 and passes.
        if (HighestJoint(data.Meshes[std::size_t(node.Mesh)].Geometry->Data()) >=
            int(skin.Joints.size()))
            Fail(fmt::format("node \"{}\" has a mesh with bones its skin lacks", node.Name));
    }

    for (std::size_t i = 0; i < model.animations.size(); ++i) {
        auto clip = ImportClip(model, model.animations[i], int(i), paths);
        // Animation keeps its clips by name and would replace the first with the second, so the
        // choice is made here, with a warning.
        const bool taken =
            std::any_of(data.Clips.begin(), data.Clips.end(),
                        [&](const auto& other) { return other->Name == clip->Name; });
        if (taken)
            Log::Warning("Model: {} has two clips called \"{}\"; the first is kept", data.Name,
                         clip->Name);
        else
            data.Clips.push_back(std::move(clip));
    }
    return std::make_shared<Model>(std::move(data));
}

}  // namespace engine
