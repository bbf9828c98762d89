#pragma once

#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/math/rect.h"
#include "engine/render/gl/texture.h"

namespace skarvel {

class AtlasPage;
class PngReader;

struct SpriteInfo {
    const std::string* name = nullptr;  ///< The index's own key, which lasts as long as the index.
    AtlasPage* page = nullptr;
    Rect frame;           ///< Around the pivot, y up.
    Rect ink;             ///< The part of the frame that is on the page.
    Vec2 texel;           ///< Where the ink's upper left corner is on the page.
    bool opaque = false;  ///< Nothing shows through its ink. Known once the page has been read.
};

/// One picture full of sprites. It takes memory from its first use until it is released.
class AtlasPage {
public:
    explicit AtlasPage(std::string name) : m_Name(std::move(name)) {}

    void Add(SpriteInfo& sprite) { m_Sprites.push_back(&sprite); }

    const Texture& Use() {
        if (!m_Texture) Load();
        m_IsShown = true;
        return m_Texture;
    }

    void Release() { m_Texture = {}; }
    /// From here on, `IsShown` tells whether a picture has used it since.
    void BeginPicture() { m_IsShown = false; }
    bool IsShown() const { return m_IsShown; }

private:
    void Load();
    void LoadColours(PngReader& file);
    void LoadIndices(PngReader& file);

    std::string m_Name;
    std::vector<SpriteInfo*> m_Sprites;
    Texture m_Texture;
    bool m_IsShown = false;
};

/// The index of the baked sprites. Reading it needs no graphics device.
class Atlas {
public:
    Atlas();

    const SpriteInfo* Find(std::string_view name) const;
    std::vector<const SpriteInfo*> StartingWith(std::string_view prefix) const;
    void ReleaseAllBut(const std::vector<AtlasPage*>& kept);
    /// Before a picture, so that what it uses is known after it.
    void BeginPicture();
    /// Those that the latest picture did not use.
    void ReleaseUnshown();

private:
    bool AddSprite(const std::string& line);

    NameMap<SpriteInfo> m_Sprites;
    NameMap<AtlasPage> m_Pages;
};

}  // namespace skarvel
