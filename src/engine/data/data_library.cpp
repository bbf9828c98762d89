/*
 * Cuts the YAML files of a folder into named pieces of raw text and parses a piece when it is
 * first asked for. The constructor indexes the files line by line without the YAML parser. `Find`
 * then parses the stored text and keeps the tree, and `Forget` drops the tree but not the text, so
 * it can be built again. A name may be defined once across the whole folder.
 */
#include "engine/data/data_library.h"

#include <fmt/core.h>

#include "engine/data/data_files.h"

namespace skarvel {
namespace {

bool IsBlankOrComment(std::string_view line) {
    return Trim(line).empty() || Trim(line).starts_with('#');
}

// Gives `door` for both `door: 1` and `"door": 1`. The quotes must go because `Find` looks the
// name up again among the parsed keys, which have none.
std::string KeyOf(std::string_view line) {
    const std::string_view key = Trim(line.substr(0, line.find(':')));
    return std::string(key.starts_with('"') ? key.substr(1, key.size() - 2) : key);
}

}  // namespace

DataLibrary::DataLibrary(const std::string& folder) : m_Folder(folder) {
    for (const std::string& file : DataFiles::List(folder, ".yaml")) IndexFile(file);
}

void DataLibrary::IndexFile(const std::string& file) {
    Definition* current = nullptr;
    int number = 0;
    for (const std::string& line : Split(DataFiles::Read(file), '\n')) {
        ++number;
        // A dash at the start of a line continues the definition too, since YAML lets a list under
        // a key stand without indentation.
        const bool continues = current && (line.starts_with(' ') || line.starts_with('-'));
        if (!continues && !IsBlankOrComment(line)) {
            if (!Contains(line, ":")) throw DataError(fmt::format("data/{}:{}: expected a name and ':'", file, number));
            current = &Begin(KeyOf(line), file, number);
        }
        if (current) current->text.append(line).push_back('\n');
    }
}

DataLibrary::Definition& DataLibrary::Begin(const std::string& name, const std::string& file, int line) {
    const auto [entry, isNew] = m_Definitions.try_emplace(name, Definition{file, line});
    if (!isNew)
        throw DataError(
            fmt::format("data/{}:{}: '{}' is already defined in data/{}", file, line, name, entry->second.file));
    return entry->second;
}

const DataNode* DataLibrary::Find(std::string_view name) {
    const auto entry = m_Definitions.find(name);
    if (entry == m_Definitions.end()) return nullptr;
    Definition& definition = entry->second;
    if (!definition.parsed)
        definition.parsed =
            std::make_unique<DataNode>(DataNode::Parse(definition.text, "data/" + definition.file, definition.line));
    // The text is a map with the name as its one top-level key, so the value lies one level down.
    return &(*definition.parsed)[name];
}

void DataLibrary::Forget(std::string_view name) {
    const auto entry = m_Definitions.find(name);
    if (entry != m_Definitions.end()) entry->second.parsed.reset();
}

bool DataLibrary::IsParsed(std::string_view name) const {
    const auto entry = m_Definitions.find(name);
    return entry != m_Definitions.end() && entry->second.parsed;
}

std::vector<std::string> DataLibrary::NamesMentioning(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : m_Definitions)
        if (Contains(definition.text, word)) names.push_back(name);
    return names;
}

std::vector<std::string> DataLibrary::Names(std::string_view place) const {
    const std::string path = place.empty() ? m_Folder : fmt::format("{}/{}", m_Folder, place);
    std::vector<std::string> names;
    // The added slash keeps the place `units` from matching `units_old/a.yaml`; the equality
    // covers a place that is itself a file.
    for (const auto& [name, definition] : m_Definitions)
        if (definition.file == path || definition.file.starts_with(path + "/")) names.push_back(name);
    return names;
}

}  // namespace skarvel
