/*
 * Moves items from bank to bank: temporary to session, session to permanent, or out altogether.
 * Each move merges into the next bank before it clears the old one. Only banking for good takes
 * the items off the group's count and saves.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"

namespace skarvel {

void Inventory::Merge(const ItemBank& from, ItemBank& into) {
    for (const InventoryItem& item : from) {
        InventoryItem& kept = RecordOf(item.m_Name, into);
        kept.m_Count += item.m_Count;
        // Places are appended without a search for duplicates, so the caller must clear the source
        // bank or a second merge would count it again. The two banks must not be the same one.
        std::ranges::copy(item.m_InfoDirectory, std::back_inserter(kept.m_InfoDirectory));
    }
}

void Inventory::SessionBankItems() {
    Merge(m_TemporaryInventory, m_SessionInventory);
    m_TemporaryInventory.clear();
}

void Inventory::PermBankItems(const std::string& groupId) {
    SessionBankItems();
    Merge(m_SessionInventory, m_PermInventory);

    LevelStart& flow = *LevelStart::Instance();
    // Reads the session bank, not the permanent one, so that only newly banked items are taken off
    // the group's count. It must therefore run before the bank is cleared.
    for (const InventoryItem& item : m_SessionInventory) {
        flow.RemoveFromGroupCount(groupId.empty() ? flow.m_CurrentGroupID : groupId, item.m_Name, item.m_Count);
    }
    m_SessionInventory.clear();
    SaveInvToPrefs();
}

void Inventory::PermBankMsg() {
    Log::Info("<color=magenta>PERM BANK FROM MSG - WHO SENT THIS?</color>");
    PermBankItems(LevelStart::Instance()->m_CurrentGroupID);
}

void Inventory::ClearTempItems() {
    for (const InventoryItem& item : m_TemporaryInventory) {
        for (const ItemInfo& info : item.m_InfoDirectory)
            if (info.m_Used) StoreLocated(item.m_Name, info, m_SessionInventory);
    }
    m_TemporaryInventory.clear();
}

void Inventory::ClearItem(const std::string& id) {
    for (ItemBank* bank : Banks()) {
        const auto item = std::ranges::find(*bank, id, &InventoryItem::m_Name);
        if (item != bank->end()) bank->erase(item);
    }
}

void Inventory::ClearData() {
    for (ItemBank* bank : Banks()) bank->clear();
}

}  // namespace skarvel
