#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Material.h"

namespace engine::gpu {

// Which build of a built-in shader: with bones, with alpha cut-out, reading a texture, or the sky
// behind a camera.
struct ProgramKey {
    Shader Kind = Shader::Lit;
    bool Skinned = false;
    bool Cutout = false;
    bool FullScreenSky = false;
    bool Textured = true;

    friend bool operator<(const ProgramKey& a, const ProgramKey& b) {
        return std::tie(a.Kind, a.Skinned, a.Cutout, a.FullScreenSky, a.Textured) <
               std::tie(b.Kind, b.Skinned, b.Cutout, b.FullScreenSky, b.Textured);
    }
};

// A linked program and where its uniforms are (-1 for those its shader does not use).
struct Program {
    unsigned Id = 0;
    int ViewProjection = -1;
    int InverseViewProjection = -1;
    int CameraForward = -1;
    int TextureTransform = -1;
    int Color = -1;
    int Cutoff = -1;
    int SkyLight = -1;
    int GroundLight = -1;
    int SunColor = -1;
    int SunDirection = -1;
    int Haze = -1;
    int HazeColor = -1;
    int FaceColor = -1;
    int OutlineColor = -1;
    int OutlineWidth = -1;
    int Softness = -1;
    int SkyTop = -1;
    int SkyHorizon = -1;
    int SkyBottom = -1;
    std::uint64_t Pass = 0;  // the camera pass whose uniforms it holds
};

// Attribute slots shared by every program and every mesh's vertex array.
enum Attribute : unsigned {
    kPosition,
    kNormal,
    kColor,
    kTexCoord,
    kJoints,
    kWeights,
    kInstanceRow0,  // three rows of the model matrix, relative to the camera
    kInstanceRow1,
    kInstanceRow2,
    kInstanceTint,  // times the vertex colour: particles' and shadows' own colours
};

constexpr int kMaxJoints = 64;
// The sky's grid over the screen, as its vertex shader lays it out: 8 columns of 48 rows.
constexpr int kSkyTriangles = 8 * 48 * 2;
constexpr unsigned kJointBlockBinding = 0;

// Builds each program the first time it is asked for and keeps it for the context's life.
class ShaderPrograms final {
public:
    ShaderPrograms() = default;
    ~ShaderPrograms();
    ShaderPrograms(const ShaderPrograms&) = delete;
    ShaderPrograms& operator=(const ShaderPrograms&) = delete;

    // nullptr (logged once) when the program does not build.
    Program* Get(const ProgramKey& key);

private:
    std::map<ProgramKey, Program> m_Programs;
};

}  // namespace engine::gpu
