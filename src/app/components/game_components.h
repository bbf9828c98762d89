#pragma once

namespace skarvel {

/// Makes all of the game's components known to data.
void AddGameComponents();

void AddCoreComponents();
void AddLevelComponents();
void AddPlayerComponents();
void AddObjectComponents();
void AddEnemyComponents();
void AddBossComponents();
void AddFrontendComponents();

}  // namespace skarvel
