/*
 * Checks that sprite pages keep the exact colours of their PNG files. One test looks up a page's
 * indices in its palette, the other draws a sprite and reads the screen; both compare with the
 * page as Picture::LoadPng expands it.
 */
#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/atlas/png_reader.h"
#include "engine/render/sprite.h"
#include "support/draw_test.h"

namespace skarvel {
namespace {

// Scales each colour by its alpha and cuts off the fraction: 200 at alpha 128 gives 100. The drawn
// picture is compared for equality, so rounding here instead would break the match.
Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / Pixel::FULL); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Picture Expanded(const std::string& page) {
    return Picture::LoadPng(DataFiles::BakedPath("sprites/" + page + ".png"));
}

using PageTest = DrawTest;

TEST_F(PageTest, APagesPaletteAndIndicesGiveEachPixelOfItsFile) {
    for (const std::string page : {"play", "sanctuary"}) {
        PngReader file(DataFiles::BakedPath("sprites/" + page + ".png"), PngReader::Palettes::KEEP);
        ASSERT_FALSE(file.Palette().empty()) << page;
        std::vector<std::uint8_t> indices;
        file.ReadIndices(file.Size().height, indices);
        std::vector<Pixel> looked_up(indices.size());
        std::ranges::transform(indices, looked_up.begin(), [&](std::uint8_t index) { return file.Palette()[index]; });
        EXPECT_EQ(looked_up, Expanded(page).pixels) << page;
    }
    // KEEP does not make up a palette: a page stored without one gives an empty list.
    EXPECT_TRUE(PngReader(DataFiles::BakedPath("sprites/title.png"), PngReader::Palettes::KEEP).Palette().empty());
}

// Every texel of a sprite with soft edges, drawn a texel to a unit over black.
TEST_F(PageTest, ASpriteIsDrawnWithExactlyTheColoursOfItsFile) {
    const Sprite glow = Sprite::Named("effects/glow_small");
    Make("Glow: {components: {SpriteRenderer: {sprite: effects/glow_small}}}");
    const Picture page = Expanded("play");
    const Picture drawn = Graphics::CaptureFrame();
    const SpriteInfo& info = glow.Info();
    int translucent = 0;
    for (int y = 0; y < info.ink.Size().y; ++y) {
        for (int x = 0; x < info.ink.Size().x; ++x) {
            Pixel expected = Premultiplied(page.At(info.texel.x + x, info.texel.y + y));
            // Has to count before the next line overwrites the alpha. Over black the screen ends
            // up opaque, with the premultiplied colour left as it is.
            translucent += expected.a != 0 && expected.a != Pixel::FULL;
            expected.a = Pixel::FULL;
            // Texel rows run down while the world's y runs up; the halves aim at the middle of a
            // texel.
            const Vec2 point{info.ink.min.x + x + 0.5f, info.ink.max.y - y - 0.5f};
            ASSERT_EQ(At(drawn, point), expected) << x << ", " << y;
        }
    }
    // Makes sure that the sprite really has soft edges, as opaque texels alone would prove little.
    EXPECT_GT(translucent, 10);
}

}  // namespace
}  // namespace skarvel
