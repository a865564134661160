/*
 * Gives a renderer its own material, its box in the world and the joint matrices for skinning, the
 * last two worked out afresh on each call.
 */
#include "engine/render/MeshRenderer.h"

#include <cassert>

namespace engine {

Material& MeshRenderer::UniqueMaterial() {
    if (m_Materials.empty()) m_Materials.push_back(std::make_shared<Material>());
    // This copies on every call, so a reference kept from an earlier call no longer reaches this
    // renderer's material.
    m_Materials.front() = std::make_shared<Material>(*m_Materials.front());
    return *m_Materials.front();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_Mesh) return Bounds{GetTransform().Position(), GetTransform().Position()};
    return m_Mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::SetSkeleton(std::vector<Transform*> bones,
                                      std::vector<Mat4> inverseBindMatrices) {
    assert(bones.size() == inverseBindMatrices.size() &&
           "SetSkeleton: every bone needs its inverse bind matrix");
    m_Bones = std::move(bones);
    m_InverseBind = std::move(inverseBindMatrices);
}

std::vector<Mat4> SkinnedMeshRenderer::JointMatrices() const {
    const Mat4 worldToMesh = GetTransform().WorldToLocal();
    std::vector<Mat4> joints(m_Bones.size());
    // Read the product from the right: bind pose to bone, bone to world, world to this object.
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        joints[i] = worldToMesh * m_Bones[i]->LocalToWorld() * m_InverseBind[i];
    return joints;
}

}  // namespace engine
