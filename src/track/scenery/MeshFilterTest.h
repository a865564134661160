#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

// A flip-book of meshes: the base object shows the next mesh of the list every second.
class MeshFilterTest final : public engine::Component {
public:
    static constexpr float kFrameSeconds = 1;

    engine::Handle<engine::MeshRenderer> m_baseObject;       // scene-set
    std::vector<std::shared_ptr<engine::Mesh>> m_MeshArray;  // scene-set

protected:
    void Update() override;

private:
    std::size_t m_MeshArrayIndex = 0;
    float m_Timer = 0;
};
