#pragma once

#include <string_view>
#include <vector>

#include "levels/flow/level_start.h"

namespace skarvel {

class BossController;
class Midboss;

/// What a route can see of the boss in the hero's room.
class BossView {
public:
    // Each is null while that boss is not about.
    static const Midboss* Gnarlnut();
    static const BossController* Cindermoth();

    static std::string_view Doing();
    static int HitsTaken();

    /// What has been laid, thrown or hatched. A fight asks too often to search the whole scene.
    template <class T>
    static std::vector<const T*> Loose() {
        std::vector<const T*> found;
        for (const Object* holder : {LevelStart::Instance()->m_Pool.Get(), ShotsHolder()})
            for (int index = 0; holder && index < holder->ChildCount(); ++index)
                if (holder->Child(index).IsActive() && holder->Child(index).Get<T>())
                    found.push_back(holder->Child(index).Get<T>());
        return found;
    }

private:
    static Object* ShotsHolder();
};

}  // namespace skarvel
