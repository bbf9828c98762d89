#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/data_library.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Turns the description of a template or a scene into objects that are never active.
class PrototypeBuilder {
public:
    PrototypeBuilder();
    PrototypeBuilder(const PrototypeBuilder&) = delete;
    PrototypeBuilder& operator=(const PrototypeBuilder&) = delete;
    ~PrototypeBuilder();

    static Object& BuildTemplate(const DataNode& definition);
    /// The scene's roots become the children of the object returned.
    static Object& BuildScene(const std::string& name, const DataNode& roots);
    /// The definitions in `data/templates/`.
    static DataLibrary& Definitions();
    /// Lets go of a template's parsed definition, once its prototype holds all that it said. That waits until no
    /// prototype is being built, since one may be built on it as a base.
    static void ForgetDefinition(const std::string& name);

    /// By the key that data gave it: its class name, with or without a label.
    Component* FindComponent(const Object& object, std::string_view key) const;
    void AddCheck(std::function<void()> check) { m_Checks.push_back(std::move(check)); }

private:
    /// One place that gives fields to a component. Those of a base come first, so later ones override them.
    struct Mention {
        Component* component;
        const DataNode* fields;
        Object* pathRoot;
    };

    void Shape(Object& object, const DataNode& description, Object& pathRoot);
    void ShapeAsBase(Object& object, const DataNode& name);
    void AddComponents(Object& object, const DataNode& components, Object& pathRoot);
    void AddChildren(Object& object, const DataNode& children, Object& pathRoot);
    /// Waits until every object and component exists, since a path may lead to any of them.
    void ReadFields();
    /// Fails at the first mention of a component whose object, or a descendant of it, lacks a part that it needs.
    void CheckNeeds() const;

    std::vector<Mention> m_Mentions;
    std::vector<std::string> m_OpenBases;
    std::vector<std::function<void()>> m_Checks;
};

}  // namespace skarvel
