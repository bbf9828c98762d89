/*
 * Turns YAML text into a tree of `DataNode` values and gives checked access to it. `Parse` hands
 * the text to the builder, which lets yaml-cpp load it and then copies the result recursively,
 * noting the file and line of each value. After that the tree no longer depends on the parser. The
 * accessors check the kind first and report a mismatch through `Fail`, so errors from the parser
 * and from readers have the same form.
 */
#include "engine/data/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/data/data_files.h"

namespace skarvel {

/// Copies the parser's tree into nodes.
class DataNodeBuilder {
public:
    // The nodes of one parse share a single copy of the file name.
    DataNodeBuilder(const std::string& fileName, int firstLine)
        : m_File(std::make_shared<std::string>(fileName)), m_FirstLine(firstLine) {}

    DataNode Build(const std::string& yaml) const {
        try {
            return Convert(YAML::Load(yaml), 0);
        } catch (const YAML::Exception& error) {
            At(error.mark.line).Fail(error.msg);
        }
    }

private:
    // The parser counts lines from 0 and `m_FirstLine` is the line of offset 0: with a first line
    // of 12, offset 3 gives 15. An error without a position has line -1, which is raised to 0 and
    // so points at the first line.
    DataNode At(int lineOffset) const {
        DataNode node;
        node.m_File = m_File;
        node.m_Line = m_FirstLine + std::max(lineOffset, 0);
        return node;
    }

    DataNode Convert(const YAML::Node& source, int lineOffset) const {
        // A null value matches none of the branches below and stays `EMPTY`.
        DataNode node = At(lineOffset);
        if (source.IsScalar()) {
            node.m_Kind = DataNode::Kind::TEXT;
            node.m_Text = source.Scalar();
        } else if (source.IsSequence()) {
            node.m_Kind = DataNode::Kind::LIST;
            node.m_Children.reserve(source.size());  // Sized to fit: a parsed value may be kept for the whole run.
            for (const YAML::Node& item : source) node.m_Children.push_back(Convert(item, item.Mark().line));
        } else if (source.IsMap()) {
            node.m_Kind = DataNode::Kind::MAP;
            node.m_Children.reserve(source.size());
            for (const auto& entry : source) AddEntry(node, entry.first, entry.second);
        }
        return node;
    }

    void AddEntry(DataNode& map, const YAML::Node& key, const YAML::Node& value) const {
        // The entry takes the line of its key, because a nested value may begin further down.
        DataNode entry = Convert(value, key.Mark().line);
        entry.m_Key = key.Scalar();
        // Looked up before the entry is added, so it is compared with the earlier ones and not
        // with itself. The error points at the second occurrence.
        if (map.Find(entry.m_Key)) entry.Fail(fmt::format("'{}' is given twice", entry.m_Key));
        map.m_Children.push_back(std::move(entry));
    }

    std::shared_ptr<const std::string> m_File;
    int m_FirstLine;
};

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName, int firstLine) {
    return DataNodeBuilder(fileName, firstLine).Build(yaml);
}

DataNode DataNode::Load(const std::string& path) {
    return Parse(DataFiles::Read(path), "data/" + path);
}

const std::string& DataNode::Text() const {
    // An empty value passes, as its text is the empty string; `Items` and `Entries` treat it alike
    // with an empty list.
    if (!IsText() && !IsEmpty()) Fail("expected a single value");
    return m_Text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsEmpty()) Fail("expected a list");
    return m_Children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsEmpty()) Fail("expected keys with values");
    return m_Children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    // A linear search in the order written. `Entries` throws for a text or a list, so null means
    // that a map, or an empty value, lacks the key. The pointer leads into this node's children
    // and must not outlive them.
    const auto entry = std::ranges::find(Entries(), key, &DataNode::m_Key);
    return entry == m_Children.end() ? nullptr : &*entry;
}

const DataNode& DataNode::PlaceOf(std::string_view key) const {
    const DataNode* entry = Find(key);
    return entry ? *entry : *this;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* entry = Find(key);
    if (!entry) Fail(fmt::format("'{}' is missing", key));
    return *entry;
}

DataNode DataNode::Inner(std::string_view text) const {
    // Text that begins with a bracket is parsed as YAML, with its first line counted as this
    // node's line. Other text is taken as it stands, so `a: b` stays a text and does not become a
    // map.
    if (text.starts_with('[')) return Parse(std::string(text), *m_File, m_Line);
    DataNode inner;
    inner.m_Kind = Kind::TEXT;
    inner.m_File = m_File;
    inner.m_Line = m_Line;
    inner.m_Text = text;
    return inner;
}

void DataNode::AllowOnlyKeys(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : Entries())
        if (std::ranges::find(keys, entry.m_Key) == keys.end())
            entry.Fail(fmt::format("unknown key '{}'", entry.m_Key));
}

std::string DataNode::Place() const {
    // A node that was not built from a file has neither name nor line and is reported as `data:0`.
    return fmt::format("{}:{}", m_File ? *m_File : "data", m_Line);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

}  // namespace skarvel
