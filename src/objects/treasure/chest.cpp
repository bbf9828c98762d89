/*
 * Keeps a chest's look, collider and animator in line with the inventory, and pays out its gems on
 * opening. Reset reads the inventory into m_Collected, and ChestOpened sets that flag and writes
 * to the temporary store. LevelStart and its inventory must exist by the first frame.
 */
#include "objects/treasure/chest.h"

#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"
#include "objects/inventory/inventory.h"

namespace skarvel {
namespace {

const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
const AnimatorState OPEN_ANIM{"Base Layer.Open"};

}  // namespace

void Chest::Describe(Schema<Chest>& schema) {
    schema.Needs<TileData>()
        .Field("m_OpenedSprite", &Chest::m_OpenedSprite)
        .Field("m_ClosedSprite", &Chest::m_ClosedSprite)
        .Field("m_SpriteRenderer", &Chest::m_SpriteRenderer)
        .Field("m_Collider", &Chest::m_Collider)
        .Field("m_Anim", &Chest::m_Anim)
        .Field("m_ChestGet", &Chest::m_ChestGet)
        .Method("ChestOpened", &Chest::ChestOpened)
        .Method("Reset", &Chest::Reset);
}

void Chest::OnCreate() {
    m_LocalTileData = &Part<TileData>();
}

void Chest::OnFirstFrame() {
    Reset();
    // Must follow Reset, which fills m_Collected. A chest already opened is not added to the
    // group's count.
    if (!m_Collected) LevelStart::Instance()->AddChestToGroupCount(m_LocalTileData->m_LevelRef->m_Group);
}

bool Chest::CheckIfCollected() const {
    // m_ID is the same for all chests, so the tile data has to tell them apart.
    return LevelStart::Instance()->m_Inventory->CheckIfCollected(m_ID, *m_LocalTileData);
}

void Chest::Reset() {
    m_Collected = CheckIfCollected();
    m_SpriteRenderer->sprite = m_Collected ? m_OpenedSprite : m_ClosedSprite;
    m_Collider->SetEnabled(!m_Collected);
    m_Anim->SetEnabled(!m_Collected);
    // Only a closed chest has its animator enabled; an open one shows the plain sprite.
    if (!m_Collected) m_Anim->Play(IDLE_ANIM);
}

void Chest::ChestOpened() {
    LevelStart& flow = *LevelStart::Instance();
    if (flow.m_IsPlayerDead || m_Collected) return;
    m_Collected = true;
    m_Collider->SetEnabled(false);
    m_Anim->Play(OPEN_ANIM);

    // Stored under the same name and tile data that CheckIfCollected asks for, this entry stands
    // for the chest itself; the gems are a separate one.
    flow.m_Inventory->StoreSingleItemTemp(*m_LocalTileData, m_ID);
    flow.m_Inventory->StoreTemp(LevelStart::GREENGEM, GEM_COUNT);
    m_ChestGet->BasicSpawn();
}

}  // namespace skarvel
