/*
 * Turns loaded model data into live objects. Instantiate works in three passes inside one build
 * scope: BuildNode creates the node tree, then meshes and skeletons are attached through a list
 * from node index to object, and last the clips are added to the root. Lookups by name return the
 * first match or null.
 */
#include "engine/anim/Model.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/ModelImporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Components added while this lives wake together when it ends, once the tree is whole.
class BuildScope final {
public:
    // Begin and end are paired by scope, so the build is also closed when an exception leaves
    // Instantiate.
    BuildScope() { World::Instance().BeginBuild(); }
    ~BuildScope() { World::Instance().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace

void Model::RegisterLoader() { Resources::RegisterLoader<Model>({".glb", ".gltf"}, &ImportModel); }

const ModelNode* Model::FindNode(std::string_view name) const {
    const auto it = std::find_if(m_Data.Nodes.begin(), m_Data.Nodes.end(),
                                 [&](const ModelNode& node) { return node.Name == name; });
    return it == m_Data.Nodes.end() ? nullptr : &*it;
}

std::shared_ptr<const AnimationClip> Model::Clip(std::string_view name) const {
    const auto it = std::find_if(m_Data.Clips.begin(), m_Data.Clips.end(),
                                 [&](const auto& clip) { return clip->Name == name; });
    return it == m_Data.Clips.end() ? nullptr : *it;
}

GameObject& Model::Instantiate(Transform* parent) const {
    const BuildScope scope;
    GameObject& root = GameObject::Create(m_Data.Name, parent);
    // Indexed like m_Data.Nodes. Nodes that can't be reached from the roots keep their null and
    // get no mesh.
    std::vector<GameObject*> built(m_Data.Nodes.size(), nullptr);
    for (const int node : m_Data.Roots) BuildNode(node, root.GetTransform(), built);

    // Bones may sit anywhere in the tree, so skeletons are wired once every object exists.
    for (std::size_t i = 0; i < m_Data.Nodes.size(); ++i) {
        const ModelNode& node = m_Data.Nodes[i];
        if (!built[i] || node.Mesh < 0) continue;
        const ModelMesh& mesh = m_Data.Meshes[std::size_t(node.Mesh)];
        MeshRenderer* renderer = nullptr;
        if (node.Skin >= 0) {
            const ModelSkin& skin = m_Data.Skins[std::size_t(node.Skin)];
            std::vector<Transform*> bones;
            // The order of the joints is kept, since the mesh's joint numbers and the inverse bind
            // matrices both go by it. The importer refuses bones outside the scene, so each has an
            // object here.
            for (const int joint : skin.Joints)
                bones.push_back(&built[std::size_t(joint)]->GetTransform());
            auto& skinned = built[i]->AddComponent<SkinnedMeshRenderer>();
            skinned.SetSkeleton(std::move(bones), skin.InverseBindMatrices);
            renderer = &skinned;
        } else {
            renderer = &built[i]->AddComponent<MeshRenderer>();
        }
        renderer->SetMesh(mesh.Geometry);
        renderer->SetMaterials(mesh.Materials);
    }

    if (!m_Data.Clips.empty()) {
        auto& animation = root.AddComponent<Animation>();
        // AddClip looks up its targets by path from the root at once, so the tree has to stand
        // before this.
        for (const auto& clip : m_Data.Clips) animation.AddClip(clip);
    }
    return root;
}

// Builds a node and then its children, depth first. The recursion ends because the importer gives
// a node at most one parent and starts from nodes that have none.
GameObject& Model::BuildNode(int index, Transform& parent, std::vector<GameObject*>& built) const {
    const ModelNode& node = m_Data.Nodes[std::size_t(index)];
    GameObject& object = GameObject::Create(node.Name, &parent);
    object.GetTransform().SetLocalPose(node.Position, node.Rotation);
    object.GetTransform().SetLocalScale(node.Scale);
    if (!node.Properties.empty()) object.AddComponent<ModelExtras>(node.Properties);
    built[std::size_t(index)] = &object;
    for (const int child : node.Children) BuildNode(child, object.GetTransform(), built);
    return object;
}

Template Model::AsTemplate() const {
    // The captured shared pointer is what keeps the model alive for the template. shared_from_this
    // throws unless a shared_ptr already owns the model, so one made on the stack can't become a
    // template.
    return Template{Name(), [model = shared_from_this()](Transform* parent) -> GameObject& {
                        return model->Instantiate(parent);
                    }};
}

}  // namespace engine
