#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "objects/inventory/inventory_item.h"

namespace skarvel {

class MapImporter;
class TileData;

struct CollectableTrail {
    static void Describe(Schema<CollectableTrail>& schema);

    std::string m_ID;
    Template m_Prefab;
};

/// What the hero carries, in three banks. A pick-up goes into the temporary bank, which a death empties; leaving the
/// room moves it to the session bank, and reaching a checkpoint to the permanent bank, which is saved.
class Inventory : public Component {
public:
    static constexpr std::string_view FILE_NAME = "Inventory.dat";

    static void Describe(Schema<Inventory>& schema);

    // Units without a location.
    static void StoreItem(std::string_view objectName, ItemBank& bank, int count);
    void StoreTemp(const std::string& objectName) { StoreTemp(objectName, 1); }
    void StoreTemp(std::string_view objectName, int count) { StoreItem(objectName, m_TemporaryInventory, count); }
    void StoreSession(const std::string& objectName) { StoreSession(objectName, 1); }
    void StoreSession(std::string_view objectName, int count) { StoreItem(objectName, m_SessionInventory, count); }
    void StorePerm(const std::string& objectName) { StoreItem(objectName, m_PermInventory, 1); }

    // One unit, with the map object that it came from.
    void StoreSingleItem(const std::string& levelRef, int x, int y, std::string_view name, ItemBank& bank, bool used);
    void StoreSingleItem(const TileData& tile, std::string_view name, ItemBank& bank);
    void StoreSingleItemTemp(const TileData& tile, std::string_view name);
    void StoreSingleItemSession(const TileData& tile, std::string_view name);

    /// Null when the bank has none; good until the bank changes.
    static InventoryItem* GetItem(std::string_view objectName, ItemBank& bank);
    InventoryItem* GetTempItem(std::string_view objectName) { return GetItem(objectName, m_TemporaryInventory); }
    InventoryItem* GetSessionItem(std::string_view objectName) { return GetItem(objectName, m_SessionInventory); }
    InventoryItem* GetPermItem(std::string_view objectName) { return GetItem(objectName, m_PermInventory); }
    /// Over all three banks.
    int GetItemCount(std::string_view itemName);
    /// Whether the map object was taken, spent since or not.
    bool CheckIfCollected(std::string_view itemName, const ItemInfo& info);
    bool CheckIfCollected(std::string_view itemName, const TileData& tile);
    static bool CheckInfoForCollection(const InventoryItem* item, const ItemInfo& info);
    Template GetTrail(std::string_view id) const;

    /// Spends all of `count` or nothing: from the session bank first, then the temporary, then the permanent.
    bool TryUseItem(std::string_view objectName, int count);
    static void UseItems(std::string_view objectName, int count, ItemBank& bank);

    void SessionBankItems();
    /// Counts the gems as found in that group, or with an empty id in the current one, and saves.
    void PermBankItems(const std::string& groupId);
    /// What was already spent stays taken, or a key card could open a door and come back.
    void ClearTempItems();
    void ClearSessionItems() { m_SessionInventory.clear(); }
    void ClearItem(const std::string& id);
    void ClearData();

    void Save() { SaveInvToPrefs(); }
    void LoadItems() { LoadFromPrefs(); }
    void SaveInvToPrefs();
    void LoadFromPrefs();
    void SaveInvToFile();
    void LoadInvFromFile();

    std::vector<CollectableTrail> m_CollectableTrails;
    ItemBank m_TemporaryInventory;
    ItemBank m_SessionInventory;
    ItemBank m_PermInventory;

private:
    void OnCreate() override;
    void OnEnable() override;
    void PermBankMsg();

    std::array<ItemBank*, 3> Banks() { return {&m_TemporaryInventory, &m_SessionInventory, &m_PermInventory}; }
    static InventoryItem& RecordOf(std::string_view name, ItemBank& bank);
    static void StoreLocated(std::string_view name, const ItemInfo& info, ItemBank& bank);
    static void Merge(const ItemBank& from, ItemBank& into);

    Ref<MapImporter> m_MapImporter;
};

}  // namespace skarvel
