/*
 * Turns a bank into JSON text and back. Loading has a strict way, where the first bad value
 * throws, and a lenient way, which drops what it cannot read and keeps the rest. Both use the same
 * small readers for counts and places, so a value that is refused by one is refused by the other.
 */
#include "objects/inventory/inventory_item.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/json_int.h"

namespace skarvel {
namespace {

using Json = nlohmann::ordered_json;

constexpr int LARGEST_COUNT = 1'000'000;

Json ToJson(const InventoryItem& item) {
    Json places = Json::array();
    for (const ItemInfo& info : item.m_InfoDirectory) {
        places.push_back(
            {{"m_LevelIndex", info.m_LevelIndex}, {"m_X", info.m_X}, {"m_Y", info.m_Y}, {"m_Used", info.m_Used}});
    }
    return {{"m_Name", item.m_Name}, {"m_Count", item.m_Count}, {"m_InfoDirectory", places}};
}

const Json::array_t& ListAt(const Json& object, const char* member) {
    // Asking for the array type throws on anything else. A plain loop over a JSON number would
    // instead visit the number itself as a single element.
    return object.at(member).get_ref<const Json::array_t&>();
}

int IntegerAt(const Json& object, const char* member) {
    const std::optional<int> number = IntOf(object.at(member));
    if (!number) throw std::invalid_argument(std::string(member) + " is not a 32-bit integer");
    return *number;
}

int CountOf(const Json& item) {
    const int count = IntegerAt(item, "m_Count");
    // Both ends are allowed: 0 for a record whose units are all spent, and 1,000,000.
    if (count < 0 || count > LARGEST_COUNT) throw std::out_of_range("no player can hold such an m_Count");
    return count;
}

ItemInfo PlaceFrom(const Json& place) {
    return {IntegerAt(place, "m_LevelIndex"), IntegerAt(place, "m_X"), IntegerAt(place, "m_Y"),
            place.at("m_Used").get<bool>()};
}

InventoryItem ItemFrom(const Json& json) {
    InventoryItem item{json.at("m_Name").get<std::string>(), CountOf(json)};
    for (const Json& place : ListAt(json, "m_InfoDirectory")) item.m_InfoDirectory.push_back(PlaceFrom(place));
    return item;
}

template <class Read>
void SkipIfDamaged(Read read) {
    try {
        read();
    } catch (const std::exception&) {
        // The caller already knows that there is damage, and has said so.
    }
}

InventoryItem SalvageItem(const Json& json) {
    // The name is read outside the guard: without one the record throws here, and SalvageBank
    // leaves it out.
    InventoryItem item{json.at("m_Name").get<std::string>()};
    SkipIfDamaged([&] {
        for (const Json& place : ListAt(json, "m_InfoDirectory"))
            SkipIfDamaged([&] { item.m_InfoDirectory.push_back(PlaceFrom(place)); });
    });
    // The count from the places comes first and the stored one replaces it if it can be read. With
    // three places, one of them spent, a broken count becomes 2.
    item.m_Count = static_cast<int>(std::ranges::count(item.m_InfoDirectory, false, &ItemInfo::m_Used));
    SkipIfDamaged([&] { item.m_Count = CountOf(json); });
    return item;
}

}  // namespace

std::string Serialize(const SaveWrapper& saved) {
    Json list = Json::array();
    for (const InventoryItem& item : saved.list) list.push_back(ToJson(item));
    return Json{{"list", list}}.dump();
}

void Deserialize(std::string_view text, SaveWrapper& saved) {
    const Json root = Json::parse(text);
    ItemBank list;
    for (const Json& item : ListAt(root, "list")) list.push_back(ItemFrom(item));
    // The records are gathered in a local list, so a throw at the last of them still leaves saved
    // as it was.
    saved.list = std::move(list);
}

ItemBank SalvageBank(std::string_view text) {
    ItemBank bank;
    SkipIfDamaged([&] {
        const Json root = Json::parse(text);
        for (const Json& item : ListAt(root, "list")) SkipIfDamaged([&] { bank.push_back(SalvageItem(item)); });
    });
    // A record with neither units nor places says nothing. One with a count of 0 and a place
    // stays, as it keeps a map object taken.
    std::erase_if(bank, [](const InventoryItem& item) { return item.m_Count == 0 && item.m_InfoDirectory.empty(); });
    return bank;
}

}  // namespace skarvel
