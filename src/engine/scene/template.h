#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace skarvel {

class DataNode;
class Object;

/// A handle to an object described in `data/templates/`, from which any number can be made. It is good for one run.
class Template {
public:
    static constexpr std::string_view INSTANCE_SUFFIX = "(Clone)";

    Template() = default;

    /// Throws a `DataError` for an unknown name.
    static Template Named(std::string_view name);
    /// The name of the template that an object was made from, without the suffix that making it added.
    static std::string_view NameOfInstance(std::string_view instanceName);
    /// The file and line of the definition of a template in `data/templates/`; empty for another name.
    static std::string PlaceOf(std::string_view name);
    /// The sorted names of all templates, or of those in one file or folder inside `data/templates/`.
    static std::vector<std::string> Names(std::string_view place = {});
    /// From one definition, name included, written as it would be in a file.
    static Template FromText(const std::string& yaml);

    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const;
    /// The never-active original, for looking at.
    const Object& Prototype() const;
    /// Fails through `where` when the template is set and has no descendant at `path`: for a path that code looks up on
    /// the objects that it makes of a template that data chooses, checked as that data loads.
    void CheckHolds(const DataNode& where, std::string_view path) const;

    /// A new object, named after the template with the suffix appended. It is in place, under its parent, before its
    /// components are created and enabled. Without a position it keeps the template's own, as its local one.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec2 position, float rotation = 0, Object* parent = nullptr) const;

    struct Entry;

private:
    explicit Template(Entry& entry) : m_Entry(&entry) {}
    Entry& GetEntry() const;
    Object& Copy() const;

    Entry* m_Entry = nullptr;
};

/// A template's name; an empty value is no template.
void ReadValue(const DataNode& node, Template& value);

}  // namespace skarvel
