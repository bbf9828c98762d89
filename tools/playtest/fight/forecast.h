#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "engine/math/rect.h"

namespace skarvel {

/// The flat floor of a boss's room, between its walls. In world units.
struct Arena {
    float left;
    float right;
    float floor;
};

/// A rough copy of what a player can see in a boss's room. It runs on by itself under imagined controls, and adds up
/// how near the hero comes to harm.
class Forecast {
public:
    explicit Forecast(const Arena& arena);

    void Lay();
    /// One frame, with the hero walking left (-1), right (1) or not at all.
    void Step(int direction);

    int Frame() const { return m_Frame; }
    Vec2 Hero() const { return m_Hero.place; }
    int Kicks() const { return m_Kicks; }
    bool IsUnderFire() const { return m_UnderFire; }
    int MinionsLeft() const { return static_cast<int>(m_Minions.size()); }
    /// About 1 for a near miss at once; far more for a hit. Later dangers count for less.
    float Risk() const { return m_Risk; }

    /// The figures of the hero and its bombs, as their templates give them, and the world's gravity. In units and
    /// frames.
    struct Tuning {
        Vec2 heroHalfSize;
        float walkSpeed;
        float deadlyBlastRange;
        Vec2 heroBlastPoint;  ///< From its feet.
        float bombHalfSize;
        Vec2 bombMiddle;  ///< From its feet, where its blast starts.
        float rollSpeed;
        float bombBlastRadius;
        int fuseFrames;
        int reactionFrames;
        float gravity;

        static Tuning OfTemplates();
    };

    const Tuning& Figures() const { return m_Tuning; }

private:
    /// Whole frames, rounded down, as the forecast counts time.
    static int FramesIn(float seconds) { return static_cast<int>(seconds * Clock::FRAMES_PER_SECOND); }

    /// Its place is its middle, but the hero's is its feet.
    struct Thing {
        Vec2 place;
        Vec2 velocity = {};
        float gravity = 0;
        float bounce = 0;
        int framesLeft = 0;  ///< Of a bomb's fuse, or of a minion's hatching.
        bool gone = false;

        void Fly();
    };

    struct Column {
        float x;
        float halfWidth;
        int fromFrame = 0;
    };

    void SeeThings();
    void SeeLastBoss();
    void MoveHero(int direction);
    void MoveBombs();
    void MoveShots();
    void MoveSpikeBalls();
    void MoveMinions();
    void MoveLava();
    bool SetsOffBomb(Vec2 place, float reach);
    void Blast(Vec2 origin, float radius);
    float GapToHero(Vec2 point) const;
    void Fear(float gap, float weight = 1);

    Arena m_Arena;
    Tuning m_Tuning;
    Thing m_Hero;
    std::vector<Thing> m_Bombs;
    std::vector<Thing> m_Shots;
    std::vector<Thing> m_SpikeBalls;
    std::vector<Thing> m_Minions;
    std::vector<Thing> m_LavaBalls;
    std::vector<Column> m_KeepOut;
    bool m_UnderFire = false;  ///< More shots will be aimed at the hero than are in the air yet.
    int m_Frame = 0;
    int m_Kicks = 0;
    float m_Risk = 0;
};

}  // namespace skarvel
