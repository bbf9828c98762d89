/*
 * Reads a text index into sprites and pages, and streams a page's PNG file into a texture when the
 * page is first used. `Load` picks one of two paths: files with a palette stay indices with a
 * palette beside them, others become premultiplied colours. Both go through the file band by band,
 * upload each band and strike off the sprites in which it shows a pixel that is not opaque. A
 * released page keeps its sprites and is read again at its next use. To drop what a picture did
 * not need, call `BeginPicture` before drawing it and `ReleaseUnshown` after.
 */
#include "engine/render/atlas/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/data/data_error.h"
#include "engine/data/data_files.h"
#include "engine/render/atlas/png_reader.h"
#include "engine/render/screen.h"

namespace skarvel {
namespace {

/// A page is read in bands, so that it never lies in memory twice.
constexpr int BAND_ROWS = 32;

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == Pixel::FULL) return pixel;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / Pixel::FULL); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Looks only at the sprite's part of a band whose first row is `bandTop` on the page.
template <class AlphaAt>
bool IsOpaqueIn(const SpriteInfo& sprite, PixelSize band, float bandTop, AlphaAt alphaAt) {
    // Moves the sprite from page to band coordinates and cuts off what other bands hold. With its
    // corner at row 40, a height of 50 and a band from row 64, it spans -24 to 26, and rows 0 to
    // 25 of the band are looked at.
    const Vec2 corner = sprite.texel - Vec2{0, bandTop};
    const Rect part = Intersection({corner, corner + sprite.ink.Size()}, {Vec2::ZERO, ToVec2(band)});
    for (int y = part.min.y; y < part.max.y; ++y)
        for (int x = part.min.x; x < part.max.x; ++x)
            if (alphaAt(y * band.width + x) != Pixel::FULL) return false;
    return true;
}

}  // namespace

void AtlasPage::Load() {
    PngReader file(DataFiles::BakedPath("sprites/" + m_Name + ".png"), PngReader::Palettes::KEEP);
    // Bands can only take this away, so it must be true before the first one is read, also when a
    // released page is loaded again.
    for (SpriteInfo* sprite : m_Sprites) sprite->opaque = true;
    // The palette is empty when the file has none, and its rows then come as colours.
    file.Palette().empty() ? LoadColours(file) : LoadIndices(file);
}

void AtlasPage::LoadColours(PngReader& file) {
    // Without pixels at first; the loop below fills it from the top.
    m_Texture = Texture(file.Size(), Texture::Kind::PIXEL_ART, nullptr);
    Picture band;
    for (int top = 0; top < file.Size().height; top += BAND_ROWS) {
        // The last band takes what is left: a page 100 rows high is read as 32, 32, 32 and 4.
        file.ReadRows(std::min(BAND_ROWS, file.Size().height - top), band);
        for (Pixel& pixel : band.pixels) pixel = Premultiplied(pixel);
        const auto alphaAt = [&](int index) { return band.pixels[index].a; };
        for (SpriteInfo* sprite : m_Sprites)
            sprite->opaque = sprite->opaque && IsOpaqueIn(*sprite, band.size, top, alphaAt);
        m_Texture.Write(0, top, band.size, band.pixels.data());
    }
}

void AtlasPage::LoadIndices(PngReader& file) {
    // Indices past the file's palette show nothing.
    std::array<Pixel, Texture::PALETTE_SIZE> palette{};
    // Premultiplying the palette once does for all pixels, which stay plain indices. The `take`
    // keeps a longer palette from being written past the array's end.
    std::ranges::transform(file.Palette() | std::views::take(Texture::PALETTE_SIZE), palette.begin(), Premultiplied);
    m_Texture = Texture(file.Size(), Texture::Kind::INDICES, nullptr);
    m_Texture.SetPalette(palette);
    std::vector<std::uint8_t> band;
    for (int top = 0; top < file.Size().height; top += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, file.Size().height - top);
        file.ReadIndices(rows, band);
        const PixelSize size{file.Size().width, rows};
        // An index says nothing about opacity by itself, so it is looked up in the palette.
        const auto alphaAt = [&](int index) { return palette[band[index]].a; };
        for (SpriteInfo* sprite : m_Sprites) sprite->opaque = sprite->opaque && IsOpaqueIn(*sprite, size, top, alphaAt);
        m_Texture.Write(0, top, size, band.data());
    }
}

Atlas::Atlas() {
    const std::string path = DataFiles::BakedPath("sprites/index.txt");
    int lineNumber = 0;
    // When `ReadFile` yields no text the atlas simply has no sprites; a malformed line throws,
    // with its number counted from 1 and empty lines included.
    for (const std::string& line : Split(ReadFile(path).value_or(""), '\n')) {
        ++lineNumber;
        if (!line.empty() && !AddSprite(line)) throw DataError(fmt::format("{}:{}: not a sprite", path, lineNumber));
    }
}

bool Atlas::AddSprite(const std::string& line) {
    const std::vector<std::string> words = Split(line, ' ');
    std::array<float, 10> numbers;
    if (words.size() != 2 + numbers.size()) return false;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const std::optional<float> number = ParseFloat(words[2 + index]);
        if (!number) return false;
        numbers[index] = *number;
    }
    const auto [x, y, width, height, left, top, fullWidth, fullHeight, pivotX, pivotY] = numbers;

    const auto entry = m_Sprites.try_emplace(words[0]).first;
    SpriteInfo& sprite = entry->second;
    // Points at the map's own key, because `words` ends with this call.
    sprite.name = &entry->first;
    sprite.frame = {{-pivotX, pivotY - fullHeight}, {fullWidth - pivotX, pivotY}};
    // With the pivot at 10, 15 and an ink of 8 by 12 that starts 4 from the left and 3 from the
    // top, this gives x from -6 to 2 and y from 0 to 12.
    sprite.ink = {{left - pivotX, pivotY - top - height}, {left - pivotX + width, pivotY - top}};
    sprite.texel = {x, y};
    // The name serves twice, as the key and as the new page's constructor argument. A page that is
    // there already is reused, so its sprites gather in one list.
    sprite.page = &m_Pages.try_emplace(words[1], words[1]).first->second;
    sprite.page->Add(sprite);
    return true;
}

const SpriteInfo* Atlas::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

std::vector<const SpriteInfo*> Atlas::StartingWith(std::string_view prefix) const {
    std::vector<const SpriteInfo*> sprites;
    for (auto entry = m_Sprites.lower_bound(prefix); entry != m_Sprites.end() && entry->first.starts_with(prefix);
         ++entry)
        sprites.push_back(&entry->second);
    return sprites;
}

// Pages are told apart by address, so `kept` must point into this atlas. An empty list releases
// them all.
void Atlas::ReleaseAllBut(const std::vector<AtlasPage*>& kept) {
    for (auto& [name, page] : m_Pages)
        if (std::ranges::count(kept, &page) == 0) page.Release();
}

void Atlas::BeginPicture() {
    for (auto& [name, page] : m_Pages) page.BeginPicture();
}

// Goes by the flag that `Use` sets and `BeginPicture` clears. Without that clearing, a page used
// once would count as shown ever after.
void Atlas::ReleaseUnshown() {
    for (auto& [name, page] : m_Pages)
        if (!page.IsShown()) page.Release();
}

}  // namespace skarvel
