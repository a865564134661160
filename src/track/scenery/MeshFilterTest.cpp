/*
 * Adds up frame time and, after each second or more, shows the current mesh and steps the index,
 * wrapping round.
 */
#include "track/scenery/MeshFilterTest.h"

#include "engine/core/Time.h"

void MeshFilterTest::Update() {
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer < kFrameSeconds || m_MeshArray.empty()) return;
    m_Timer = 0;
    if (engine::MeshRenderer* renderer = m_baseObject.Get())
        renderer->SetMesh(m_MeshArray[m_MeshArrayIndex]);
    m_MeshArrayIndex = (m_MeshArrayIndex + 1) % m_MeshArray.size();
}
