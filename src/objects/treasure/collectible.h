#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

class SpawnOnce;
class TileData;

/// A pick-up: a gem, a key card or any other item. Whether it is still there is the inventory's to say.
class Collectible : public Component {
public:
    static void Describe(Schema<Collectible>& schema);

    bool CheckIfCollected() const;
    /// Collects it, once: through `m_CollectionEvent` if data binds that, otherwise into the temporary bank.
    void TriggerEvent();
    /// Shows or hides it as the inventory has it.
    void Reset();

    // For `m_CollectionEvent` to choose from.
    void DefaultCollectionEvent();
    void DefaultBankEvent();
    void ClearFromSession();
    void PlayGetAnim();
    void Despawn();

    void Activate() { m_ActiveEvent.Invoke(); }
    void Deactivate() { m_DeactiveEvent.Invoke(); }
    bool Banked() const { return m_Banked; }

    bool m_Collected = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnOverlapBegin(Collider& other) override;

    std::string m_Type;         ///< The item's name in the inventory.
    bool m_TempStored = false;  ///< Its unit is in the temporary bank already, so `DefaultBankEvent` adds none.
    bool m_Banked = false;      ///< Stays collected through a reset.
    Ref<SpawnOnce> m_GetAnim;
    SoundTag m_CollectionSoundTag;
    Event m_DeactiveEvent;
    Event m_ActiveEvent;
    Event m_CollectionEvent;
    Ref<TileData> m_LocalTileData;
};

}  // namespace skarvel
