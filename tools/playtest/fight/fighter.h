#pragma once

#include "engine/base/random.h"
#include "fight/forecast.h"
#include "session.h"

namespace skarvel {

/// The hero's footwork on a boss's floor. Each call plays a short stretch, and fails the route if the hero dies.
class Fighter {
public:
    /// Lays a stack, steps off it, and perhaps turns round and kicks it.
    struct Stunt {
        int bombs;
        int stepDirection;
        bool kick = false;
    };

    /// It hesitates a little before each stunt; `mood` seeds for how long.
    Fighter(Session& session, int mood);

    const Arena& Floor() const { return m_Arena; }
    Vec2 Position() const;

    /// A few frames towards the safe place nearest to `goalX`, without leaving the range. When cornered, it climbs out.
    void Approach(float goalX, float fromX, float toX);
    void Approach(float goalX) { Approach(goalX, m_Arena.left, m_Arena.right); }
    /// Does nothing and gives false unless the coast is clear.
    bool Try(const Stunt& stunt);
    /// The same, and only if it will be the end of a minion.
    bool TryOnMinion(const Stunt& stunt);

    // These take no care.
    void Perform(const Stunt& stunt);
    void Lay(int bombs);
    void WalkUntil(int direction, const Condition& condition);

private:
    struct Walk {
        int firstDirection;
        float cost;
    };

    Forecast LookAround() const;
    /// What the room will be like when the hero has done that and stands again.
    Forecast Imagine(const Stunt& stunt) const;
    Walk BestWalk(const Forecast& start, float goalX, float fromX, float toX) const;
    float RiskAfter(const Forecast& landed) const;

    Session& m_Session;
    Arena m_Arena;
    RandomStream m_Nerves;
    int m_Direction = 0;
};

}  // namespace skarvel
