/*
 * Turns a description of a built-in shader into a linked GL program, once for each distinct
 * description. A key becomes a list of defines, put in front of the same vertex and fragment
 * sources; both stages are compiled and linked, and the uniform locations are stored beside the
 * program's name. Get drives all of this and keeps the outcome in its map, failures included.
 * Messages from GL are gathered in one string on the way down and logged by Get. The GL context
 * has to be current both for building and for destroying.
 */
#include "engine/render/gpu/ShaderPrograms.h"

#include <string>

#include <GLES3/gl3.h>

#include "platform/Log.h"

namespace engine::gpu {
namespace {

// One source for every built-in shader; the defines pick the parts each one needs. Light and haze
// are worked out per vertex: the art is chunky and flat-shaded, and software GL pays per pixel.
// Haze follows the depth along the view, which interpolates exactly across a triangle. Where no
// texture is read (SHADE_PER_VERTEX, most of the world) nothing else changes across a triangle
// either, so the corners carry the finished colour and the pixels only copy it: software GL spends
// most of a frame in the pixel shaders, and this halves them.
constexpr const char* kShared = R"(
// Linear to sRGB. Software GL calls the C library for every pow, which cost a sixth of a frame;
// three square roots fit the curve to within half a step of eight bits.
vec3 Encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    vec3 curve = 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3;
    return mix(c * 12.92, curve, step(0.0031308, c));
}

// Light, then haze over it: the same steps whether a corner or a pixel takes them.
vec4 Shade(vec4 c, vec3 light, float haze, vec3 hazeColor) {
#ifdef LIT
    c.rgb *= light;
#endif
#ifdef HAZE
    c.rgb = mix(c.rgb, hazeColor, haze);
#endif
#ifdef HAZE_FADES
    c.a *= 1.0 - haze;
#endif
    return c;
}

// Quick to leave the horizon, slow to reach the top: a bright band low in the sky.
vec3 SkyColor(vec3 direction, vec3 top, vec3 horizon, vec3 bottom) {
    float up = normalize(direction).y;
    float away = 1.0 - (1.0 - abs(up)) * (1.0 - abs(up));
    return mix(horizon, up >= 0.0 ? top : bottom, away);
}
)";

// The attribute locations follow the order of the Attribute enum, the joint array holds kMaxJoints
// matrices and the sky grid has the size kSkyTriangles counts, so a change here has to be made
// there too. The sky reads no attributes and finds its corners from gl_VertexID: vertex 50 is in
// quad 8, column 0 of row 1, and its corner (1, 1) gives cell (1, 2), which lands at x -0.75 and y
// about -0.92. Its z equals its w, which puts it on the far plane.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_TexCoord;
layout(location = 4) in vec4 a_Joints;
layout(location = 5) in vec4 a_Weights;
layout(location = 6) in vec4 a_Row0;
layout(location = 7) in vec4 a_Row1;
layout(location = 8) in vec4 a_Row2;
layout(location = 9) in vec4 a_Tint;

uniform mat4 u_ViewProjection;
uniform mat4 u_InverseViewProjection;
uniform vec3 u_CameraForward;
uniform vec4 u_TextureTransform;
uniform vec3 u_SkyLight;
uniform vec3 u_GroundLight;
uniform vec3 u_SunColor;
uniform vec3 u_SunDirection;
uniform vec3 u_Haze;  // start, 1 / (end - start), 1 when on
#if defined(SHADE_PER_VERTEX) || defined(FULLSCREEN_SKY)
uniform vec4 u_Color;
uniform vec3 u_HazeColor;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyBottom;
#endif

#ifdef SKINNED
layout(std140) uniform Joints { mat4 u_Joints[64]; };
#endif

out vec4 v_Color;
out vec2 v_TexCoord;
out vec3 v_Light;
out float v_Haze;
out vec3 v_Direction;

#ifdef FULLSCREEN_SKY
// The sky is a grid over the screen with its colour worked out at the corners: it changes slowly
// everywhere, and a pixel shader for it alone would cost as much as the rest of the world.
const int kSkyColumns = 8;
const int kSkyRows = 48;
const vec2 kQuadCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                     vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
#endif

void main() {
#ifdef FULLSCREEN_SKY
    int quad = gl_VertexID / 6;
    vec2 cell = vec2(float(quad % kSkyColumns), float(quad / kSkyColumns)) +
                kQuadCorners[gl_VertexID % 6];
    vec2 corner = cell / vec2(float(kSkyColumns), float(kSkyRows)) * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 far = u_InverseViewProjection * vec4(corner, 1.0, 1.0);
    v_Direction = far.xyz / far.w;
    v_Color = vec4(Encode(SkyColor(v_Direction, u_SkyTop, u_SkyHorizon, u_SkyBottom)), 1.0);
#else
    vec4 local = vec4(a_Position, 1.0);
    vec3 normal = a_Normal;
#ifdef SKINNED
    mat4 skin = u_Joints[int(a_Joints.x)] * a_Weights.x + u_Joints[int(a_Joints.y)] * a_Weights.y +
                u_Joints[int(a_Joints.z)] * a_Weights.z + u_Joints[int(a_Joints.w)] * a_Weights.w;
    local = skin * local;
    normal = mat3(skin) * normal;
#endif
    vec3 world = vec3(dot(a_Row0, local), dot(a_Row1, local), dot(a_Row2, local));
    gl_Position = u_ViewProjection * vec4(world, 1.0);
    v_Color = a_Color * a_Tint;
    v_TexCoord = a_TexCoord * u_TextureTransform.xy + u_TextureTransform.zw;
    float depth = dot(world, u_CameraForward);
    v_Haze = u_Haze.z * clamp((depth - u_Haze.x) * u_Haze.y, 0.0, 1.0);
    v_Direction = world;
#ifdef LIT
    mat3 m = mat3(a_Row0.x, a_Row1.x, a_Row2.x, a_Row0.y, a_Row1.y, a_Row2.y,
                  a_Row0.z, a_Row1.z, a_Row2.z);
    // The cofactor matrix turns normals correctly under any scale, mirrored ones included.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float mirrored = sign(dot(m[0], cross(m[1], m[2])));
    vec3 n = normalize(cofactor * normal) * mirrored;
    v_Light = mix(u_GroundLight, u_SkyLight, n.y * 0.5 + 0.5) +
              u_SunColor * max(dot(n, -u_SunDirection), 0.0);
#endif
#ifdef SHADE_PER_VERTEX
    vec4 c = Shade(u_Color * v_Color, v_Light, v_Haze, u_HazeColor);
    v_Color = vec4(Encode(c.rgb), c.a);
#endif
#endif
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D u_MainTex;
uniform float u_Cutoff;
#if !defined(SHADE_PER_VERTEX) && !defined(FULLSCREEN_SKY)
uniform vec4 u_Color;
uniform vec3 u_HazeColor;
#endif
uniform vec4 u_FaceColor;
uniform vec4 u_OutlineColor;
uniform float u_OutlineWidth;
uniform float u_Softness;
#if defined(SKY) && !defined(FULLSCREEN_SKY)
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyBottom;
#endif

in vec4 v_Color;
in vec2 v_TexCoord;
in vec3 v_Light;
in float v_Haze;
in vec3 v_Direction;

out vec4 o_Color;

void main() {
#if defined(FULLSCREEN_SKY) || defined(SHADE_PER_VERTEX)
#ifdef CUTOUT
    if (v_Color.a < u_Cutoff) discard;
#endif
    o_Color = v_Color;
#elif defined(SKY)
    o_Color = vec4(Encode(SkyColor(v_Direction, u_SkyTop, u_SkyHorizon, u_SkyBottom)), 1.0);
#elif defined(TEXT)
    float distance = texture(u_MainTex, v_TexCoord).a;
    float edge = max(fwidth(distance) * 0.5, 1e-4) + u_Softness * 0.5;
    float face = smoothstep(0.5 - edge, 0.5 + edge, distance);
    float outlineEdge = 0.5 - u_OutlineWidth;
    float outline = smoothstep(outlineEdge - edge, outlineEdge + edge, distance);
    vec4 faceColor = u_FaceColor * u_Color * v_Color;
    // Without an outline its colour must not tint the glyph's soft edge.
    vec4 outlineColor = u_OutlineWidth > 0.0 ? u_OutlineColor : faceColor;
    vec3 rgb = mix(outlineColor.rgb, faceColor.rgb, face);
    float alpha = mix(outlineColor.a * outline, faceColor.a, face);
    o_Color = vec4(Encode(rgb), alpha);
#else
    vec4 c = u_Color * texture(u_MainTex, v_TexCoord) * v_Color;
#ifdef CUTOUT
    if (c.a < u_Cutoff) discard;
#endif
    c = Shade(c, v_Light, v_Haze, u_HazeColor);
    o_Color = vec4(Encode(c.rgb), c.a);
#endif
}
)";

// These defines choose the branches in Shade and in both main functions. A skinned Lit key without
// a texture gives LIT, HAZE, SKINNED and SHADE_PER_VERTEX; a plain textured Sprite key gives none,
// so neither light nor haze touches it.
std::string Defines(const ProgramKey& key) {
    // GLSL ES wants the version directive before anything else in a source, so this string has to
    // stay in front when the parts are joined.
    std::string defines = "#version 300 es\n";
    switch (key.Kind) {
        case Shader::Lit:
            defines += "#define LIT\n#define HAZE\n";
            break;
        case Shader::Unlit:
        case Shader::Line:
            defines += "#define HAZE\n";
            break;
        case Shader::Sprite:
            break;
        case Shader::Text:
            defines += "#define TEXT\n";
            break;
        case Shader::Particle:
            // Particles lose alpha with distance instead of turning towards the haze colour.
            defines += "#define HAZE_FADES\n";
            break;
        case Shader::Sky:
            defines += "#define SKY\n";
            break;
    }
    if (key.Skinned) defines += "#define SKINNED\n";
    if (key.Cutout) defines += "#define CUTOUT\n";
    if (key.FullScreenSky) defines += "#define FULLSCREEN_SKY\n";
    // Text and the sky have ways of their own; everything else without a texture is finished at
    // its corners.
    if (!key.Textured && key.Kind != Shader::Text && key.Kind != Shader::Sky)
        defines += "#define SHADE_PER_VERTEX\n";
    return defines;
}

// Text and the sky have ways of their own that a missing texture does not change (see Defines):
// keys that differ only there build the same program, which software GL would otherwise keep,
// and specialise for every way it is drawn, twice.
ProgramKey Canonical(ProgramKey key) {
    if (key.Kind == Shader::Text || key.Kind == Shader::Sky) key.Textured = true;
    return key;
}

// Adds what GL says about a shader or program that did not build to the log.
template <class Read>
void AddInfoLog(GLuint name, Read read, std::string& log) {
    // A longer message is cut to fit and still ends in a zero; the zero fill leaves an empty
    // string should GL write nothing.
    char message[2048] = {};
    read(name, GLsizei(sizeof message), nullptr, message);
    log += message;
}

// Gives back 0 on failure, with the reason added to the log. Otherwise the shader belongs to the
// caller, who has to delete it.
unsigned Compile(GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // Without lengths GL reads up to the closing zero. It copies the text, so the pointer need not
    // outlive this call.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The message is lost with the shader, so it is read before the deletion.
    AddInfoLog(shader, glGetShaderInfoLog, log);
    glDeleteShader(shader);
    return 0;
}

// Pixels are worked out at full precision: software GL carries medium precision out in half
// floats, converting at every step, which made the pixels of a frame cost half as much again.
constexpr const char* kPixelPrecision = "precision highp float;\n";

// Gives back 0 when either stage or the link fails, and leaves no GL object behind in that case.
// On success the program belongs to the caller.
unsigned Link(const ProgramKey& key, std::string& log) {
    const std::string defines = Defines(key);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines + kShared + kVertexShader, log);
    // Compiled even when the vertex stage has failed, so that one log entry carries the errors of
    // both.
    const GLuint fragment =
        Compile(GL_FRAGMENT_SHADER, defines + kPixelPrecision + kShared + kFragmentShader, log);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // The layout qualifiers in the vertex source already fix the attribute slots, so none have
        // to be bound before linking.
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            AddInfoLog(program, glGetProgramInfoLog, log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A shader attached to a living program is only marked for deletion here and goes when the
    // program does. A failed stage has the name 0, which GL ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// A uniform that the defines leave out or the linker drops comes back as -1. GL ignores glUniform
// calls to that location, so setting one this build lacks does no harm.
void FindUniforms(Program& program) {
    const GLuint id = program.Id;
    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    program.ViewProjection = at("u_ViewProjection");
    program.InverseViewProjection = at("u_InverseViewProjection");
    program.CameraForward = at("u_CameraForward");
    program.TextureTransform = at("u_TextureTransform");
    program.Color = at("u_Color");
    program.Cutoff = at("u_Cutoff");
    program.SkyLight = at("u_SkyLight");
    program.GroundLight = at("u_GroundLight");
    program.SunColor = at("u_SunColor");
    program.SunDirection = at("u_SunDirection");
    program.Haze = at("u_Haze");
    program.HazeColor = at("u_HazeColor");
    program.FaceColor = at("u_FaceColor");
    program.OutlineColor = at("u_OutlineColor");
    program.OutlineWidth = at("u_OutlineWidth");
    program.Softness = at("u_Softness");
    program.SkyTop = at("u_SkyTop");
    program.SkyHorizon = at("u_SkyHorizon");
    program.SkyBottom = at("u_SkyBottom");
    // glUniform1i writes to the program in use, so this one has to be made current first. It stays
    // current when the function returns.
    glUseProgram(id);
    // The texture unit is stored in the program itself, so one call at build time is enough to
    // have u_MainTex read from unit 0.
    glUniform1i(at("u_MainTex"), 0);
    const GLuint joints = glGetUniformBlockIndex(id, "Joints");
    // Builds without SKINNED have no such block, and handing GL_INVALID_INDEX on would raise a GL
    // error. The binding, too, is kept by the program.
    if (joints != GL_INVALID_INDEX) glUniformBlockBinding(id, joints, kJointBlockBinding);
}

}  // namespace

// Has to run while the context is still current. An entry with an Id of 0 is a build that failed
// and owns nothing in GL.
ShaderPrograms::~ShaderPrograms() {
    for (const auto& [key, program] : m_Programs)
        if (program.Id) glDeleteProgram(program.Id);
}

// The pointer stays good for this object's life: a std::map does not move its entries when others
// are added, and nothing here erases any. A first successful call for a key changes the GL program
// in use and later calls do not, so a caller has to make the program current itself.
Program* ShaderPrograms::Get(const ProgramKey& asked) {
    const ProgramKey key = Canonical(asked);
    const auto found = m_Programs.find(key);
    // An Id of 0 records an earlier failure, so a broken shader is neither compiled nor logged
    // again each time it is asked for.
    if (found != m_Programs.end()) return found->second.Id ? &found->second : nullptr;
    std::string log;
    // The entry goes in before the build, so that a failure leaves its mark for the search above.
    Program& program = m_Programs[key];
    program.Id = Link(key, log);
    if (!program.Id) {
        Log::Error("A built-in shader does not build (kind {}): {}", int(key.Kind), log);
        return nullptr;
    }
    FindUniforms(program);
    return &program;
}

}  // namespace engine::gpu
