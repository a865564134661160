/*
 * Draws a finished ImGui frame through OpenGL ES. The constructor builds one shader program, one
 * vertex array with its two buffers, and the name of a texture; Paint reuses them all, refilling
 * the buffers from each draw list and issuing a clipped draw for each command that has a visible
 * area. The font atlas is uploaded from within Paint while m_AtlasCurrent is false, so a changed
 * atlas costs one upload at the next frame painted. Construction, painting and destruction all
 * make GL calls and need the same context current.
 */
#include "engine/gui/GuiPainter.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <imgui.h>

#include "engine/render/gpu/Renderer.h"
#include "platform/Log.h"

namespace engine::gui {
namespace {

// Colours arrive as the sRGB the frame holds, so they are written as they come.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_Projection;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Color;
out vec2 v_TexCoord;
out vec4 v_Color;
void main() {
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
})";

// Full precision, as every pixel shader of the game: software GL carries medium precision out in
// half floats, converting at every step.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_Texture;
in vec2 v_TexCoord;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color * texture(u_Texture, v_TexCoord); })";

// A shader that fails to compile is logged and its name still returned, so the constructor carries
// on. The caller owns the name and deletes it.
unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Log::Error("GuiPainter: a shader does not compile");
    return shader;
}

}  // namespace

GuiPainter::GuiPainter() {
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // GL keeps an attached shader alive until its program goes, so these calls only drop the
    // constructor's own hold.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    m_Projection = glGetUniformLocation(m_Program, "u_Projection");

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    glBindVertexArray(m_VertexArray);
    // Each attribute pointer below captures the array buffer bound at that moment, and the vertex
    // array itself records the index buffer, so both are bound first.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    constexpr auto kStride = GLsizei(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // The colour is four packed bytes; GL_TRUE scales them to 0..1, so 255 reaches the shader as
    // 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    glGenTextures(1, &m_Atlas);
}

GuiPainter::~GuiPainter() {
    glDeleteTextures(1, &m_Atlas);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteProgram(m_Program);
}

void GuiPainter::UploadAtlas() {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGuiIO& io = ImGui::GetIO();
    // The atlas owns these pixels, so they are not freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glBindTexture(GL_TEXTURE_2D, m_Atlas);
    // The texture has a single level. GL's default minifying filter expects mipmaps and would
    // leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    m_AtlasCurrent = true;
}

void GuiPainter::Paint(ImDrawData& frame, const RenderTarget& target) {
    if (!m_AtlasCurrent) UploadAtlas();
    const ImVec2 origin = frame.DisplayPos;
    const ImVec2 size = frame.DisplaySize;
    // An empty display would divide by zero in the scale and the projection.
    if (size.x <= 0 || size.y <= 0) return;
    // Pixels of the GUI to pixels of the target, for a target larger than the screen's size.
    const ImVec2 scale{float(target.Width) / size.x, float(target.Height) / size.y};

    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glViewport(0, 0, target.Width, target.Height);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Draw order alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(m_Program);
    // GUI pixels, y down, to clip space.
    const float l = origin.x, r = origin.x + size.x, t = origin.y, b = origin.y + size.y;
    // Column by column, as GL reads it. With origin 0 and a size of 800 by 600, x 0..800 maps to
    // -1..1 and y 0..600 to 1..-1.
    const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                  0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                  0,           1};
    glUniformMatrix4fv(m_Projection, 1, GL_FALSE, projection);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < frame.CmdListsCount; ++n) {
        const ImDrawList& list = *frame.CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size * int(sizeof(ImDrawVert))),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     GLsizeiptr(list.IdxBuffer.Size * int(sizeof(ImDrawIdx))), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4 clip{(command.ClipRect.x - origin.x) * scale.x,
                              (command.ClipRect.y - origin.y) * scale.y,
                              (command.ClipRect.z - origin.x) * scale.x,
                              (command.ClipRect.w - origin.y) * scale.y};
            // A negative width or height would be a GL error in glScissor.
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // GL measures the scissor from the bottom: in a target 1200 high, a clip from y 100 to
            // 300 starts at 900 and is 200 high.
            glScissor(GLint(clip.x), GLint(float(target.Height) - clip.w), GLsizei(clip.z - clip.x),
                      GLsizei(clip.w - clip.y));
            // The fonts are the GUI's one picture. A frame may name the one of an earlier
            // painter (laid out before this one first painted, or in another context).
            glBindTexture(GL_TEXTURE_2D, m_Atlas);
            // Without a base vertex in GL ES 3.0 the GUI splits its lists at 64k vertices
            // instead, so every command starts at vertex 0.
            glDrawElements(GL_TRIANGLES, GLsizei(command.ElemCount), kIndexType,
                           reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // Left on, the scissor would confine later draws and clears to the last command's rectangle.
    // Depth testing and culling stay off on return, and the target's framebuffer stays bound.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine::gui
