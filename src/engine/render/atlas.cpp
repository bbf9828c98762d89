/*
 * Reads a text index into sprites and pages, and turns a page's PNG file into a texture. The
 * `Atlas` constructor fills both maps and ties sprites and pages together by address, without
 * opening a picture. `AtlasPage::Load` decodes the page, premultiplies it, settles which of its
 * sprites are opaque and uploads the pixels. `ReleaseIdlePages` has to be called once a frame,
 * since its calls are what idle time is counted in.
 */
#include "engine/render/atlas.h"

#include <fmt/core.h>

#include <array>

#include "engine/data/data_error.h"
#include "engine/data/data_files.h"
#include "engine/render/picture.h"

namespace skarvel {
namespace {

/// Half a minute: long enough that play never reads a page twice, yet the title's and the last world's go.
constexpr int MAX_IDLE_FRAMES = 1800;
/// Below this, the draw call that it takes to switch blending off costs more than it saves.
constexpr float MIN_OPAQUE_AREA = 96 * 96;

void Premultiply(Picture& picture) {
    for (Pixel& pixel : picture.pixels) {
        if (pixel.a == Pixel::FULL) continue;
        // Rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 = 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / Pixel::FULL); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

bool IsLargeAndOpaque(const SpriteInfo& sprite, const Picture& page) {
    const Vec2 size = sprite.ink.Size();
    const Vec2 end = sprite.texel + size;
    // An ink of 100 by 90 covers 9000 pixels, fewer than 9216, and is turned down without a look
    // at its pixels. One that runs past the page's right or lower edge counts as not opaque, so
    // the loops never ask for pixels out there.
    if (size.x * size.y < MIN_OPAQUE_AREA || end.x > page.size.width || end.y > page.size.height) return false;
    for (int y = sprite.texel.y; y < end.y; ++y)
        for (int x = sprite.texel.x; x < end.x; ++x)
            if (page.At(x, y).a != Pixel::FULL) return false;
    return true;
}

}  // namespace

void AtlasPage::Load() {
    Picture picture = Picture::LoadPng(DataFiles::BakedPath("sprites/" + m_Name + ".png"));
    Premultiply(picture);
    // This has to happen here, as the decoded pixels are gone once the method returns.
    for (SpriteInfo* sprite : m_Sprites) sprite->opaque = IsLargeAndOpaque(*sprite, picture);
    m_Texture = Texture(picture.size, Texture::Kind::PIXEL_ART, picture.pixels.data());
}

void AtlasPage::ReleaseWhenIdle() {
    if (m_Texture && ++m_IdleFrames > MAX_IDLE_FRAMES) m_Texture = {};
}

Atlas::Atlas() {
    const std::string path = DataFiles::BakedPath("sprites/index.txt");
    int lineNumber = 0;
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

    SpriteInfo& sprite = m_Sprites[words[0]];
    sprite.name = words[0];
    // The index counts y downward from the picture's top, the rectangles upward from the pivot.
    // With a full height of 20 and a pivot 15 below the top, the frame runs from -5 to 15.
    sprite.frame = {{-pivotX, pivotY - fullHeight}, {fullWidth - pivotX, pivotY}};
    sprite.ink = {{left - pivotX, pivotY - top - height}, {left - pivotX + width, pivotY - top}};
    sprite.texel = {x, y};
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
    // Names that share a prefix are neighbours in the sorted map, so the walk can stop at the
    // first that lacks it.
    for (auto entry = m_Sprites.lower_bound(prefix); entry != m_Sprites.end() && entry->first.starts_with(prefix);
         ++entry)
        sprites.push_back(&entry->second);
    return sprites;
}

void Atlas::ReleaseIdlePages() {
    for (auto& [name, page] : m_Pages) page.ReleaseWhenIdle();
}

}  // namespace skarvel
