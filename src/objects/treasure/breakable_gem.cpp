/*
 * Shows or hides a gem's sprite at two reset moments, going by the Collectible on the same object.
 */
#include "objects/treasure/breakable_gem.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "objects/treasure/collectible.h"

namespace skarvel {

void BreakableGem::Describe(Schema<BreakableGem>& schema) {
    schema.Needs<Collectible>()
        .Field("m_GemSprite", &BreakableGem::m_GemSprite)
        .Method("ResetOnLeave", &BreakableGem::ResetOnLeave)
        .Method("ResetOnDeath", &BreakableGem::ResetOnDeath);
}

void BreakableGem::OnCreate() {
    m_Collectible = &Part<Collectible>();
}

void BreakableGem::ResetOnLeave() {
    // Goes by the flag as it stands, without asking the inventory.
    m_GemSprite->SetEnabled(!m_Collectible->m_Collected);
}

void BreakableGem::ResetOnDeath() {
    // After a death the inventory decides, as the flag may still tell of a gem it no longer holds.
    const bool isTaken = m_Collectible->CheckIfCollected();
    m_GemSprite->SetEnabled(!isTaken);
    if (isTaken) {
        m_Collectible->m_Collected = true;
    } else {
        // Also invokes the collectible's active event, and clears its flag unless it is banked.
        m_Collectible->Reset();
    }
}

void EmbeddedGem::Describe(Schema<EmbeddedGem>& schema) {
    schema.Method("LeftArea", &EmbeddedGem::LeftArea).Method("Dead", &EmbeddedGem::Dead);
}

}  // namespace skarvel
