/*
 * Keeps records of items by name in three banks, and adds, counts and spends their units. Messages
 * and direct calls end in the same few helpers, which find or make the record in the bank they are
 * given. A record holds a count of unspent units and a list of the places they came from. Spending
 * lowers the count but only marks a place, so the same list can still tell that a map object was
 * taken.
 */
#include "objects/inventory/inventory.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void CollectableTrail::Describe(Schema<CollectableTrail>& schema) {
    schema.Field("m_ID", &CollectableTrail::m_ID).Field("m_Prefab", &CollectableTrail::m_Prefab);
}

void Inventory::Describe(Schema<Inventory>& schema) {
    schema.Needs<MapImporter>().Field("m_CollectableTrails", &Inventory::m_CollectableTrails);
}

void Inventory::OnCreate() {
    m_MapImporter = &Part<MapImporter>();
    // Fills the permanent bank only; the other two start empty.
    LoadFromPrefs();
}

void Inventory::OnEnable() {
    using StoreOne = void (Inventory::*)(const std::string&);
    // StoreTemp and StoreSession are overloaded, and the cast picks the version that takes a name
    // alone.
    Listen<"StoreTemp">(this, static_cast<StoreOne>(&Inventory::StoreTemp));
    Listen<"StoreSession">(this, static_cast<StoreOne>(&Inventory::StoreSession));
    Listen<"StorePerm">(this, &Inventory::StorePerm);
    Listen<"SessionBank">(this, &Inventory::SessionBankItems);
    Listen<"PermBank">(this, &Inventory::PermBankMsg);
    Listen<"ClearTemp">(this, &Inventory::ClearTempItems);
    Listen<"ClearItem">(this, &Inventory::ClearItem);
}

InventoryItem& Inventory::RecordOf(std::string_view name, ItemBank& bank) {
    InventoryItem* item = GetItem(name, bank);
    // A new record starts with a count of 0. The reference points into the bank's vector, so it
    // must not be kept while records are added or erased.
    return item ? *item : bank.emplace_back(InventoryItem{std::string(name)});
}

void Inventory::StoreItem(std::string_view objectName, ItemBank& bank, int count) {
    RecordOf(objectName, bank).m_Count += count;
}

void Inventory::StoreLocated(std::string_view name, const ItemInfo& info, ItemBank& bank) {
    InventoryItem& item = RecordOf(name, bank);
    item.m_InfoDirectory.push_back(info);
    // A spent place is listed without adding a unit: the object stays taken, but there is nothing
    // to spend again.
    if (!info.m_Used) ++item.m_Count;
}

void Inventory::StoreSingleItem(const std::string& levelRef, int x, int y, std::string_view name, ItemBank& bank,
                                bool used) {
    // Needs the map importer, which is set in OnCreate, to turn the level's name into the index
    // that is stored.
    StoreLocated(name, {m_MapImporter->GetLevelIndex(levelRef), x, y, used}, bank);
}

void Inventory::StoreSingleItem(const TileData& tile, std::string_view name, ItemBank& bank) {
    StoreSingleItem(tile.m_LevelRef->Owner().Name(), tile.m_TileX, tile.m_TileY, name, bank, false);
}

void Inventory::StoreSingleItemTemp(const TileData& tile, std::string_view name) {
    StoreSingleItem(tile, name, m_TemporaryInventory);
}

void Inventory::StoreSingleItemSession(const TileData& tile, std::string_view name) {
    StoreSingleItem(tile, name, m_SessionInventory);
}

InventoryItem* Inventory::GetItem(std::string_view objectName, ItemBank& bank) {
    const auto item = std::ranges::find(bank, objectName, &InventoryItem::m_Name);
    return item == bank.end() ? nullptr : &*item;
}

int Inventory::GetItemCount(std::string_view itemName) {
    int count = 0;
    for (ItemBank* bank : Banks())
        if (const InventoryItem* item = GetItem(itemName, *bank)) count += item->m_Count;
    return count;
}

bool Inventory::CheckIfCollected(std::string_view itemName, const ItemInfo& info) {
    return std::ranges::any_of(Banks(),
                               [&](ItemBank* bank) { return CheckInfoForCollection(GetItem(itemName, *bank), info); });
}

bool Inventory::CheckIfCollected(std::string_view itemName, const TileData& tile) {
    // Takes the index from the level itself, while storing looks it up by the level's name. Both
    // must give the same number, or a taken object would seem to be still there.
    return CheckIfCollected(itemName, ItemInfo{tile.m_LevelRef->m_LevelIndex, tile.m_TileX, tile.m_TileY});
}

bool Inventory::CheckInfoForCollection(const InventoryItem* item, const ItemInfo& info) {
    return item && std::ranges::any_of(item->m_InfoDirectory, [&](const ItemInfo& taken) {
               // m_Used is left out of the comparison on purpose of the lookup: a spent key still
               // counts as collected.
               return taken.m_LevelIndex == info.m_LevelIndex && taken.m_X == info.m_X && taken.m_Y == info.m_Y;
           });
}

Template Inventory::GetTrail(std::string_view id) const {
    const auto trail = std::ranges::find(m_CollectableTrails, id, &CollectableTrail::m_ID);
    // An unknown id gives an empty Template.
    return trail == m_CollectableTrails.end() ? Template() : trail->m_Prefab;
}

bool Inventory::TryUseItem(std::string_view objectName, int count) {
    if (count < 1) return true;  // Nothing to pay, and a negative price must not pay the player.
    // Checking the total before touching a bank is what makes the payment all or nothing.
    if (GetItemCount(objectName) < count) return false;
    for (ItemBank* bank : {&m_SessionInventory, &m_TemporaryInventory, &m_PermInventory}) {
        const InventoryItem* item = GetItem(objectName, *bank);
        if (!item) continue;
        // Each bank pays what it can. For a price of 5 with 3 in the session bank, 1 in the
        // temporary and 4 in the permanent, they pay 3, 1 and 1. Once the price is met the share
        // is 0, and UseItems returns at once.
        const int share = std::min(count, item->m_Count);
        UseItems(objectName, share, *bank);
        count -= share;
    }
    return true;
}

void Inventory::UseItems(std::string_view objectName, int count, ItemBank& bank) {
    if (count < 1) return;
    InventoryItem* item = GetItem(objectName, bank);
    const int held = item ? item->m_Count : 0;
    if (!item || held < count) {
        Log::Info("<color=red>NOT ENOUGH {} TO USE {}/{}</color>", objectName, held, count);
        return;
    }
    item->m_Count -= count;
    for (ItemInfo& info : item->m_InfoDirectory) {
        // Marks the first unspent places, one for each unit, so units with a place are used up
        // before those without. Spending 3 of 4 units when two places are unspent marks both, and
        // the third unit has none to mark. The test of count must come first, or the exchange
        // would mark places beyond the price.
        if (count > 0 && !std::exchange(info.m_Used, true)) --count;
    }
}

}  // namespace skarvel
