#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/data/data_node.h"

namespace skarvel {

/// The named definitions in the YAML files of one data folder: each key at the start of a line is one. A definition
/// is parsed when it is first asked for, which keeps the start quick; so an anchor reaches only its own definition.
class DataLibrary {
public:
    explicit DataLibrary(const std::string& folder);

    bool Has(std::string_view name) const { return m_Definitions.contains(name); }
    /// Null for an unknown name.
    const DataNode* Find(std::string_view name);
    /// Lets go of the parsed value, which is parsed again if it is asked for again. Nothing that `Find` gave for it
    /// may still be in use.
    void Forget(std::string_view name);
    /// Whether the parsed value is held.
    bool IsParsed(std::string_view name) const;
    /// Sorted. With a `place`, only the names defined in that file, or at any depth of that subfolder.
    std::vector<std::string> Names(std::string_view place = {}) const;
    /// Sorted: the definitions whose text holds the word anywhere, which is quick to find and may find too many.
    std::vector<std::string> NamesMentioning(std::string_view word) const;

private:
    struct Definition {
        std::string file;
        int line = 0;
        std::string text;
        std::unique_ptr<DataNode> parsed;
    };

    void IndexFile(const std::string& file);
    Definition& Begin(const std::string& name, const std::string& file, int line);

    std::string m_Folder;
    NameMap<Definition> m_Definitions;
};

}  // namespace skarvel
