/*
 * Takes small pictures through PNG encoding, files and decoding, and compares them byte by byte.
 * Broken or foreign data must come back as an empty result, which the tests check before they use
 * a picture.
 */
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Image.h"
#include "support/TempFolder.h"

using platform::Image;

namespace {

// Every channel differs from its neighbours, with see-through and half see-through pixels.
Image Sample() {
    Image image{5, 3};
    auto pixels = image.Pixels();
    // The step 37 is odd, so no value repeats within the 60 bytes of this picture: a swapped
    // channel, pixel or row can't go unnoticed.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i * 37 + 11) % 256;
    // Indexes 3 and 7 are the alpha of the first two pixels, whose colours must survive even where
    // nothing shows.
    pixels[3] = 0;
    pixels[7] = 128;
    return image;
}

// The sizes are compared too, since a 5 by 3 and a 3 by 5 picture hold equally many bytes.
bool SamePixels(const Image& a, const Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::ranges::equal(a.Pixels(), b.Pixels());
}

// The span only points into the text, which must outlive it.
std::span<const std::byte> Bytes(const std::string& text) {
    return std::as_bytes(std::span{text.data(), text.size()});
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    const Image picture = Sample();
    const auto decoded = Image::Decode(picture.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(SamePixels(*decoded, picture));
}

TEST(Image, SavedFileLoadsBack) {
    const rig::TempFolder folder;
    const Image picture = Sample();

    EXPECT_TRUE(picture.SavePng(folder / "picture.png"));
    const auto loaded = Image::Load(folder / "picture.png");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SamePixels(*loaded, picture));
    // A missing file, a missing folder and a picture without pixels are failures to report, not to
    // throw.
    EXPECT_FALSE(Image::Load(folder / "missing.png"));
    EXPECT_FALSE(picture.SavePng(folder / "no-such-folder" / "picture.png"));
    EXPECT_FALSE(Image{}.SavePng(folder / "empty.png"));
}

TEST(Image, AnythingButAWholePictureDecodesToNothing) {
    const std::vector<std::byte> png = Sample().EncodePng();
    const std::string truncated(reinterpret_cast<const char*>(png.data()), png.size() / 2);
    // The strings with zeros inside need their lengths, or they would be cut at the first zero.
    for (const std::string& bytes :
         {std::string{}, std::string{"<html>404</html>"}, truncated,
          std::string{"GIF89a\1\0\1\0", 10}, std::string{"BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", 14}}) {
        EXPECT_FALSE(Image::Decode(Bytes(bytes))) << bytes.size() << " bytes";
    }
}

TEST(Image, FlipSwapsRows) {
    Image image{1, 3};
    // At a width of 1, a row starts every kChannels bytes, so rows 0, 1 and 2 are marked at bytes
    // 0, 4 and 8.
    for (int row = 0; row < 3; ++row) image.Pixels()[row * Image::kChannels] = std::uint8_t(row);
    image.FlipVertically();
    EXPECT_EQ(image.Pixels()[0], 2);
    EXPECT_EQ(image.Pixels()[4], 1);
    EXPECT_EQ(image.Pixels()[8], 0);
}

}  // namespace
