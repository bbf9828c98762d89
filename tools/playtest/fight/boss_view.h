#pragma once

#include <string_view>

namespace skarvel {

class BossController;
class Midboss;

/// What a route can see of the boss of the current group.
class BossView {
public:
    // Each is null while that boss is not about.
    static const Midboss* Gnarlnut();
    static const BossController* Cindermoth();

    static std::string_view Doing();
    static int HitsTaken();
};

}  // namespace skarvel
