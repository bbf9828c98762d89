#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_error.h"

namespace skarvel {

/// A value of a YAML file that knows where it was written, so that whoever reads it can say where it is wrong.
/// Asking for what it does not hold throws a `DataError`. An empty value counts as an empty text, list or map.
class DataNode {
public:
    static DataNode Parse(const std::string& yaml, const std::string& fileName, int firstLine = 1);
    /// Reads a file by its path inside the data folder.
    static DataNode Load(const std::string& path);

    bool IsEmpty() const { return m_Kind == Kind::EMPTY; }
    bool IsText() const { return m_Kind == Kind::TEXT; }
    bool IsList() const { return m_Kind == Kind::LIST; }
    bool IsMap() const { return m_Kind == Kind::MAP; }

    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    /// The values of a map in the order written; each has its `Key`.
    const std::vector<DataNode>& Entries() const;
    const std::string& Key() const { return m_Key; }
    const DataNode* Find(std::string_view key) const;
    /// The entry of the key, or this map when it has none: where an error about that field should point.
    const DataNode& PlaceOf(std::string_view key) const;
    const DataNode& operator[](std::string_view key) const;

    /// Reads any type that has a `ReadValue`.
    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const DataNode* entry = Find(key)) ReadValue(*entry, fallback);
        return fallback;
    }

    /// A value that is written inside this one's text, such as a bound call's argument; its errors point here.
    DataNode Inner(std::string_view text) const;

    void AllowOnlyKeys(std::initializer_list<std::string_view> keys) const;
    /// The file and line that it was written on.
    std::string Place() const;
    /// Throws a `DataError` that begins with its place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataNodeBuilder;
    enum class Kind { EMPTY, TEXT, LIST, MAP };

    Kind m_Kind = Kind::EMPTY;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<DataNode> m_Children;
};

}  // namespace skarvel
