#pragma once

#include <vector>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/view.h"
#include "engine/render/renderer.h"

namespace skarvel {

/// What one camera sees in one frame: the renderers in its view, back to front.
class Shot {
public:
    enum class Band { MASK_SHAPES, SCENE, OVERLAY };

    /// Without a camera there is no world, only what lies on the screen.
    void Gather(const Camera* camera);
    bool UsesMasks() const { return m_UsesMasks; }
    void Draw(Band band, PixelSize target, DrawList& list) const;

private:
    struct Entry {
        const Renderer* renderer;
        GroupEffect groups;
        Band band;
        std::tuple<int, int, float, int> rank;
    };

    View WorldView(PixelSize target) const;
    void Add(const Renderer& renderer, const GroupEffect& groups);
    /// What lies behind the last renderer that hides the whole screen is never seen.
    void DropHidden();

    const Camera* m_Camera = nullptr;
    std::vector<Entry> m_Entries;
    bool m_UsesMasks = false;
};

}  // namespace skarvel
