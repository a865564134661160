#pragma once

struct ImDrawData;

namespace engine {
struct RenderTarget;
}

namespace engine::gui {

// Paints a finished GUI frame over whatever the target holds: textured, coloured triangles in
// screen pixels, each batch cut to its panel. It owns its GPU objects, so it must go before the
// GL context does; made on the first paint, with that context current.
class GuiPainter final {
public:
    GuiPainter();
    ~GuiPainter();
    GuiPainter(const GuiPainter&) = delete;
    GuiPainter& operator=(const GuiPainter&) = delete;

    void Paint(ImDrawData& frame, const RenderTarget& target);
    // The font pictures were built again; they go up before the next paint.
    void AtlasChanged() { m_AtlasCurrent = false; }

private:
    void UploadAtlas();

    unsigned m_Program = 0;
    int m_Projection = -1;
    unsigned m_VertexArray = 0;
    unsigned m_Vertices = 0;
    unsigned m_Indices = 0;
    unsigned m_Atlas = 0;
    bool m_AtlasCurrent = false;
};

}  // namespace engine::gui
