#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarvel {

/// The map object that a unit came from. While a bank holds this, the object stays taken.
struct ItemInfo {
    int m_LevelIndex = 0;
    int m_X = 0;
    int m_Y = 0;
    bool m_Used = false;  ///< Its unit has been spent.
};

struct InventoryItem {
    std::string m_Name;
    int m_Count = 0;  ///< Units not yet spent, with or without a location.
    std::vector<ItemInfo> m_InfoDirectory;
};

using ItemBank = std::vector<InventoryItem>;

/// A bank as it is saved: compact JSON.
struct SaveWrapper {
    ItemBank list;
};

std::string Serialize(const SaveWrapper& saved);
/// Throws, changing nothing, on text of another shape.
void Deserialize(std::string_view text, SaveWrapper& saved);
/// The records that can still be read in such a text. A lost count is taken from the places not yet spent.
ItemBank SalvageBank(std::string_view text);

/// A permanent bank as a data asset. The game itself keeps its bank in the preference store.
struct InventoryObject {
    ItemBank m_PermenantInventory;
};

}  // namespace skarvel
