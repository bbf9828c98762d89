#pragma once

#include "fight/fighter.h"

namespace skarvel {

class BossController;
class Midboss;

// Each plays the next move against its boss.
void FightGnarlnut(Fighter& fighter, const Midboss& boss);
void FightCindermoth(Fighter& fighter, const BossController& boss);

}  // namespace skarvel
