#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"

namespace skarvel {
namespace {

constexpr int GEMS_IN_CHEST = 5;
/// Far more than all the gems can buy. The display makes an icon for each, so a damaged save must not say billions.
constexpr int MOST_BOTTLES = 30;

}  // namespace

int LevelStart::GemsLeftInGroup(const std::string& groupId) const {
    const auto entry = m_GemsLeftPerGroup.find(groupId);
    return entry == m_GemsLeftPerGroup.end() ? 0 : entry->second;
}

void LevelStart::AddChestToGroupCount(const std::string& groupId) {
    m_GemsLeftPerGroup[groupId] += GEMS_IN_CHEST;
}

void LevelStart::AddGemToGroupCount(const std::string& groupId) {
    ++m_GemsLeftPerGroup[groupId];
}

void LevelStart::RemoveFromGroupCount(const std::string& groupId, const std::string& itemName, int count) {
    if (itemName == GREENGEM && m_GemsLeftPerGroup.contains(groupId)) m_GemsLeftPerGroup[groupId] -= count;
}

void LevelStart::RefreshElixir() {
    m_ElixirBottles = Clamp(SaveManager::GetInt(prefs::ELIXIR_BOTTLES), 0, MOST_BOTTLES);
    if (m_ElixirBottles == 0) AddElixirBottle();
    m_Inventory->ClearItem(ELIXIR);
    m_Inventory->StoreSession(ELIXIR, m_ElixirBottles);
    m_ElixirUsed = false;
    m_BottlesUsed = 0;
}

void LevelStart::AddElixirBottle() {
    SaveManager::SetInt(prefs::ELIXIR_BOTTLES, ++m_ElixirBottles);
    SaveManager::Save();
}

int LevelStart::NextUpgradeCost() const {
    return m_UpgradeCosts.at(Clamp<int>(m_ElixirBottles, 1, std::ssize(m_UpgradeCosts)) - 1);
}

void LevelStart::TryUpgradingElixir() {
    const int cost = NextUpgradeCost();
    if (m_Inventory->GetItemCount(GREENGEM) < cost) return Messenger<>::Broadcast("UpgradeUnsuccessful");
    // The bottle is saved before its price: a run cut off between the two must not cost the player anything.
    m_Inventory->TryUseItem(GREENGEM, cost);
    AddElixirBottle();
    m_Inventory->Save();
    RefreshElixir();
    Messenger<>::Broadcast("UpgradeSuccessful");
}

}  // namespace skarvel
