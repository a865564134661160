#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh at its object's pose with one material per submesh (the last material serves
// the submeshes beyond the list). Drawn by every camera whose layer mask holds the object's
// layer. Many renderers of one mesh and material are drawn together, so a row of coins costs
// one draw call.
class MeshRenderer : public Component {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return m_Materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        m_Materials = std::move(materials);
    }
    std::shared_ptr<Material> GetMaterial() const {
        return m_Materials.empty() ? nullptr : m_Materials.front();
    }
    void SetMaterial(std::shared_ptr<Material> material) { m_Materials = {std::move(material)}; }
    // Gives this renderer a material of its own, so a change shows on this object alone.
    Material& UniqueMaterial();

    // A soft round shadow on the ground below the object, as the world's art asks for.
    bool CastsBlobShadow() const { return m_BlobShadow; }
    void SetCastsBlobShadow(bool cast) { m_BlobShadow = cast; }
    // Sorting among transparent renderers with the same render queue: higher draws later.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The mesh's bounds in world space.
    Bounds WorldBounds() const;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<std::shared_ptr<Material>> m_Materials;
    bool m_BlobShadow = false;
    int m_SortingOrder = 0;
};

// A mesh deformed by a skeleton: each vertex follows up to four bones. The bones are ordinary
// scene objects (an animation moves them), in the order of the mesh's joint indices; the inverse
// bind matrices take a vertex from the mesh's space into each bone's.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    const std::vector<Transform*>& Bones() const { return m_Bones; }
    void SetSkeleton(std::vector<Transform*> bones, std::vector<Mat4> inverseBindMatrices);
    const std::vector<Mat4>& InverseBindMatrices() const { return m_InverseBind; }
    // The matrices that take each bind-pose vertex to where its bone has it now, in the space of
    // this renderer's object.
    std::vector<Mat4> JointMatrices() const;

private:
    std::vector<Transform*> m_Bones;
    std::vector<Mat4> m_InverseBind;
};

}  // namespace engine
