/*
 * Holds a picture's pixels, which may be absent as long as a reader can bring them back. PixelAt
 * and EditRows fetch them through Pixels, which runs the reader when they were dropped, and
 * DropPixels lets them go again. SetPixels and EditRows both raise the version, but a replaced
 * picture must be sent whole, while edits gather into one span of rows until MarkRowsSent.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(width, height, Format::Rgba, std::move(rgba)) {}

Texture::Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels)
    : m_Width(width), m_Height(height), m_Format(format), m_Pixels(std::move(pixels)) {
    // BytesPerPixel reads m_Format, so this works only after the initialisers: 2 x 2 pixels take
    // 16 bytes as Rgba and 4 as Single.
    assert(m_Pixels.size() ==
               std::size_t(width) * std::size_t(height) * std::size_t(BytesPerPixel()) &&
           "Texture: the pixels must be width x height pixels of the format");
}

std::shared_ptr<Texture> Texture::Unread(int width, int height, Reader reader) {
    assert(reader && "Texture::Unread: a picture with no pixels needs a way to read them");
    // Made empty at 0 x 0 to satisfy the constructor's size check; the real size follows, and
    // m_Dropped sends the first Pixels call to the reader.
    auto texture = std::make_shared<Texture>(0, 0, std::vector<std::uint8_t>{});
    texture->m_Width = width;
    texture->m_Height = height;
    texture->m_Reader = std::move(reader);
    texture->m_Dropped = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(Vec4 color) {
    // Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.7 gives 255
    // instead of wrapping.
    const auto byte = [](float channel) {
        return std::uint8_t(std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    auto texture = std::make_shared<Texture>(
        1, 1,
        std::vector<std::uint8_t>{byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    texture->SetMipmaps(false);
    return texture;
}

void Texture::RegisterLoader() {
    Resources::RegisterLoader<Texture>({".png", ".jpg"}, &ImageFile::Read);
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (m_Dropped) {
        m_Pixels = m_Reader();
        m_Dropped = false;
        // A file changed or gone since reads back as clear pixels rather than out of bounds.
        m_Pixels.resize(std::size_t(m_Width) * std::size_t(m_Height) *
                        std::size_t(BytesPerPixel()));
    }
    return m_Pixels;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    assert(rgba.size() == std::size_t(width) * std::size_t(height) * 4 &&
           "SetPixels: the pixels must be width x height RGBA8");
    m_Width = width;
    m_Height = height;
    m_Format = Format::Rgba;
    m_Pixels = std::move(rgba);
    m_Dropped = false;
    m_Reader = nullptr;
    m_BlockReader = nullptr;
    // Both versions move together, so a copy of any earlier version is too old for a row update
    // and needs the whole picture.
    m_SettledVersion = ++m_Version;
    m_ChangedFirst = m_ChangedEnd = 0;
}

Vec4 Texture::PixelAt(int x, int y) const {
    const std::vector<std::uint8_t>& pixels = Pixels();
    const std::size_t at = std::size_t(y) * std::size_t(m_Width) + std::size_t(x);
    if (m_Format == Format::Single) return Vec4{float(pixels[at]) / 255.0f};
    return Vec4{pixels[at * 4], pixels[at * 4 + 1], pixels[at * 4 + 2], pixels[at * 4 + 3]} /
           255.0f;
}

std::uint8_t* Texture::EditRows(int firstRow, int rowCount) {
    assert(firstRow >= 0 && rowCount >= 0 && firstRow + rowCount <= m_Height &&
           "EditRows: the rows must lie inside the picture");
    // Must come before the reader is cleared, since dropped pixels can only come back through it.
    Pixels();
    // Pixels edited by hand cannot be read again from where they came from.
    m_Reader = nullptr;
    m_BlockReader = nullptr;
    if (m_ChangedEnd == m_ChangedFirst) {
        m_ChangedFirst = firstRow;
        m_ChangedEnd = firstRow + rowCount;
    } else {
        // The span also covers untouched rows in between: rows 2 to 3 and then row 10 give first 2
        // and end 11, nine rows.
        m_ChangedFirst = std::min(m_ChangedFirst, firstRow);
        m_ChangedEnd = std::max(m_ChangedEnd, firstRow + rowCount);
    }
    ++m_Version;
    return m_Pixels.data() +
           std::size_t(firstRow) * std::size_t(m_Width) * std::size_t(BytesPerPixel());
}

void Texture::MarkRowsSent() {
    m_SettledVersion = m_Version;
    m_ChangedFirst = m_ChangedEnd = 0;
}

std::optional<PictureBlocks> Texture::ReadBlocks() const {
    if (!m_BlockReader) return std::nullopt;
    std::optional<PictureBlocks> blocks = m_BlockReader();
    // Blocks of another size would not match the picture, so they count as none.
    if (blocks &&
        (blocks->Levels.front().Width != m_Width || blocks->Levels.front().Height != m_Height))
        return std::nullopt;
    return blocks;
}

bool Texture::DropPixels() {
    if (!m_Reader) return false;
    // Assigning an empty list would keep the buffer: only a fresh vector gives the memory back.
    m_Pixels = std::vector<std::uint8_t>{};
    m_Dropped = true;
    return true;
}

}  // namespace engine
