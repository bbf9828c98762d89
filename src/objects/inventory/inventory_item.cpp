#include "objects/inventory/inventory_item.h"

#include <nlohmann/json.hpp>

namespace skarvel {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const InventoryItem& item) {
    Json places = Json::array();
    for (const ItemInfo& info : item.m_InfoDirectory) {
        places.push_back(
            {{"m_LevelIndex", info.m_LevelIndex}, {"m_X", info.m_X}, {"m_Y", info.m_Y}, {"m_Used", info.m_Used}});
    }
    return {{"m_Name", item.m_Name}, {"m_Count", item.m_Count}, {"m_InfoDirectory", places}};
}

const Json::array_t& ListAt(const Json& object, const char* member) {
    return object.at(member).get_ref<const Json::array_t&>();
}

int IntegerAt(const Json& object, const char* member) {
    const Json& value = object.at(member);
    if (!value.is_number_integer() || value.get<int>() != value.get<double>()) {
        throw std::invalid_argument(std::string(member) + " is not a 32-bit integer");
    }
    return value.get<int>();
}

InventoryItem ItemFrom(const Json& json) {
    InventoryItem item{json.at("m_Name").get<std::string>(), IntegerAt(json, "m_Count")};
    for (const Json& place : ListAt(json, "m_InfoDirectory")) {
        item.m_InfoDirectory.push_back({IntegerAt(place, "m_LevelIndex"), IntegerAt(place, "m_X"),
                                        IntegerAt(place, "m_Y"), place.at("m_Used").get<bool>()});
    }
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
    saved.list = std::move(list);
}

}  // namespace skarvel
