/*
 * Adds frame time times speed and keeps the fraction: 0.9 plus 0.8 leaves 0.7.
 */
#include "track/scenery/ScrollTexture.h"

#include <cmath>

#include "engine/core/Time.h"

void ScrollTexture::Update() {
    offset = std::fmod(offset + engine::Time::DeltaTime() * scrollSpeed, 1.0f);
    if (engine::MeshRenderer* renderer = meshRenderer.Get())
        renderer->UniqueMaterial().SetMainTextureOffset({0, offset});
}
