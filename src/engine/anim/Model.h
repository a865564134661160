#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ModelExtras.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// One node of a model: an object of the tree that Instantiate builds. Indices point into the
// model's lists; -1 means none. The pose is in the engine's space, relative to the parent.
struct ModelNode {
    std::string Name;
    int Parent = -1;
    std::vector<int> Children;
    Vec3 Position{0};
    Quat Rotation = Identity();
    Vec3 Scale{1};
    int Mesh = -1;
    int Skin = -1;  // with a mesh: the mesh is deformed by this skeleton
    Extras Properties;
};

// A mesh with one material per submesh.
struct ModelMesh {
    std::shared_ptr<Mesh> Geometry;
    std::vector<std::shared_ptr<Material>> Materials;
};

// A skeleton: the nodes that are its bones, in the order of the mesh's joint indices, and the
// matrices that take the mesh from its bind pose into each bone's space.
struct ModelSkin {
    std::vector<int> Joints;
    std::vector<Mat4> InverseBindMatrices;
};

struct ModelData {
    std::string Name;
    std::vector<ModelNode> Nodes;
    std::vector<int> Roots;  // the nodes directly under the instance's own root object
    std::vector<ModelMesh> Meshes;
    std::vector<ModelSkin> Skins;
    std::vector<std::shared_ptr<const AnimationClip>> Clips;
};

// A model file (.glb or .gltf) as the game loads it through Resources: meshes, materials,
// the node tree, skeletons and named clips, already in the engine's space. A model never changes
// once loaded; every instance shares its meshes, materials and clips (change a material copy to
// change one instance).
class Model final : public std::enable_shared_from_this<Model> {
public:
    explicit Model(ModelData data) : m_Data(std::move(data)) {}

    // Lets Resources load models: Resources::Load<Model>("Characters/Pony/Blaze").
    static void RegisterLoader();

    const std::string& Name() const { return m_Data.Name; }
    const ModelData& Data() const { return m_Data; }
    const ModelNode* FindNode(std::string_view name) const;
    std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;

    // Builds the tree: a root object named after the model holding an object per node (names
    // kept, so the game finds "Armature/Hip/Saddle"), a MeshRenderer or SkinnedMeshRenderer
    // where a node has a mesh, ModelExtras where it has custom properties, and an Animation
    // with every clip on the root when the model has any. Components wake once it is complete.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // A template that builds this model; it keeps the model loaded. Each call makes a new
    // template, so keep the one a pool should key on.
    Template AsTemplate() const;

private:
    GameObject& BuildNode(int index, Transform& parent, std::vector<GameObject*>& built) const;

    ModelData m_Data;
};

}  // namespace engine
