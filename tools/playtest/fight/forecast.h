#pragma once

#include <array>
#include <vector>

#include "engine/math/rect.h"

namespace skarvel {

class Object;

/// The flat floor of a boss's room, between its walls. In world units.
struct Arena {
    float left;
    float right;
    float floor;
};

/// Where it will be dangerous in the next two seconds, judged from what a player can see move.
class Forecast {
public:
    static constexpr int FRAMES = 120;

    explicit Forecast(const Arena& arena);

    /// 0 when the box is clear on that frame from now. Sooner dangers count for more.
    float RiskAt(const Rect& box, int frame) const;

private:
    struct Danger {
        Rect box;
        float weight;
    };

    void Add(const Rect& box, int fromFrame, int toFrame, float weight = 1);
    void AddBlast(Vec2 origin, int frame);
    void AddBombs();
    void AddShots();
    void AddSpikeBalls();
    void AddMinions();
    void AddLava();
    void AddFallingHead();

    Arena m_Arena;
    std::array<std::vector<Danger>, FRAMES> m_Dangers;
};

}  // namespace skarvel
