#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PictureBlocks.h"

namespace engine {

// A picture as 8-bit pixels, rows from the top: RGBA colour painted in sRGB, or one linear
// channel (a font's distances) that reads back as the same value in every channel. The renderer
// uploads it on first use and again whenever its version moves, only the changed rows when those
// are all that moved; without a GPU it is only pixels, which is all tests need.
//
// A picture that can be read again from where it came from lets the renderer drop the pixels
// once the GPU holds them, so a big picture is not kept twice; asking for them reads them again.
// A picture loaded from a file starts that way: only its size is known until it is first drawn
// or its pixels asked for, so a scene's many pictures are never all held decoded at once.
class Texture final {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    enum class Format { Rgba, Single };
    using Reader = std::function<std::vector<std::uint8_t>()>;
    using BlockReader = std::function<std::optional<PictureBlocks>()>;

    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels);
    // An RGBA picture of that size whose pixels are read when first asked for.
    static std::shared_ptr<Texture> Unread(int width, int height, Reader reader);
    // A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Vec4 color);
    // Lets Resources load textures from .png and .jpg files.
    static void RegisterLoader();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Format GetFormat() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == Format::Rgba ? 4 : 1; }
    const std::vector<std::uint8_t>& Pixels() const;
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    Vec4 PixelAt(int x, int y) const;
    // The first of these rows, to be drawn into in place; they are sent again on the next upload.
    std::uint8_t* EditRows(int firstRow, int rowCount);

    Filter GetFilter() const { return m_Filter; }
    void SetFilter(Filter filter) { m_Filter = filter; }
    Wrap GetWrap() const { return m_Wrap; }
    void SetWrap(Wrap wrap) { m_Wrap = wrap; }
    bool Mipmaps() const { return m_Mipmaps; }
    void SetMipmaps(bool mipmaps) { m_Mipmaps = mipmaps; }
    std::uint64_t Version() const { return m_Version; }

    // The rows edited since the version at which the rest last changed: a copy made at or after
    // that version needs only these rows again. Marking them sent starts the count afresh.
    struct Rows {
        int First = 0;
        int Count = 0;
    };
    Rows ChangedRows() const { return {m_ChangedFirst, m_ChangedEnd - m_ChangedFirst}; }
    std::uint64_t SettledVersion() const { return m_SettledVersion; }
    void MarkRowsSent();

    // How to read the same pixels again; without it they are always kept.
    void SetReader(Reader reader) { m_Reader = std::move(reader); }
    // Lets the pixels go if they can be read again; whether they went.
    bool DropPixels();
    // Where the same picture can be read compressed, for a GPU that draws from blocks; nothing
    // when it cannot be, and nothing once pixels are edited or set by hand.
    void SetBlockReader(BlockReader reader) { m_BlockReader = std::move(reader); }
    // The blocks, when there is a reader and they read back at the picture's size.
    std::optional<PictureBlocks> ReadBlocks() const;
    // Whether the pixels take memory now: not once they have gone, until asked for again.
    bool HoldsPixels() const { return m_Pixels.capacity() > 0; }

private:
    int m_Width;
    int m_Height;
    Format m_Format = Format::Rgba;
    mutable std::vector<std::uint8_t> m_Pixels;
    Reader m_Reader;
    BlockReader m_BlockReader;
    mutable bool m_Dropped = false;  // the pixels went and are read again when asked for
    Filter m_Filter = Filter::Linear;
    Wrap m_Wrap = Wrap::Clamp;
    bool m_Mipmaps = true;
    std::uint64_t m_Version = 1;
    std::uint64_t m_SettledVersion = 1;
    int m_ChangedFirst = 0;
    int m_ChangedEnd = 0;
};

}  // namespace engine
