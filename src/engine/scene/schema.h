#pragma once

#include <type_traits>

#include "engine/scene/object.h"
#include "engine/scene/prototypes/field_types.h"
#include "engine/scene/prototypes/members.h"

namespace skarvel {

/// Builds the table of what data may set or call on a component, or on a record that a component holds.
template <class Owner>
class Schema {
public:
    explicit Schema(Members& members) : m_Members(members) {}

    /// Only listed fields are copied from a template into its instances.
    template <class T, class Base>
    Schema& Field(std::string_view name, T Base::*member) {
        m_Members.fields.push_back(std::make_unique<TypedField<T>>(member));
        m_Members.fields.back()->name = name;
        return *this;
    }

    template <class Result, class Base>
    Schema& Method(std::string_view name, Result (Base::*method)()) {
        MethodInfo& info = m_Members.methods.emplace_back();
        info.name = name;
        info.call = [method](void* owner, const void*) { (static_cast<Owner*>(owner)->*method)(); };
        return *this;
    }

    /// A method of one argument. Among several such overloads, choose with `MethodWith<const std::string&>`.
    template <class Parameter, class Result, class Base>
    Schema& MethodWith(std::string_view name, Result (Base::*method)(Parameter)) {
        using Value = Stored<Parameter>;
        MethodInfo& info = m_Members.methods.emplace_back();
        info.name = name;
        info.argumentType = &typeid(Value);
        info.call = [method](void* owner, const void* argument) {
            (static_cast<Owner*>(owner)->*method)(*static_cast<const Value*>(argument));
        };
        if constexpr (Readable<Value>) {
            info.readArgument = [](const DataNode& node) -> std::shared_ptr<const void> {
                return std::make_shared<Value>(node.As<Value>());
            };
        }
        return *this;
    }

    /// Has the arguments that data binds to the method just listed checked at load, so a misspelt name fails early.
    template <class Parameter, class Base>
    Schema& Accepting(bool (Base::*test)(Parameter) const) {
        m_Members.methods.back().accepts = [test](const void* owner, const void* argument) {
            return (static_cast<const Owner*>(owner)->*test)(*static_cast<const Stored<Parameter>*>(argument));
        };
        return *this;
    }

    /// Has a record looked at once data has given it its fields: `test` throws through `DataNode::Fail`.
    template <class Base>
    Schema& Checked(void (Base::*test)(const DataNode& map) const) {
        m_Members.check = [test](const DataNode& map, const void* owner) {
            (static_cast<const Owner*>(owner)->*test)(map);
        };
        return *this;
    }

    /// A component without which this one cannot work, on its own object: read it with `Part<T>()`. A template that
    /// lacks it fails to load, naming its file and line.
    template <class T>
    Schema& Needs() {
        return AddNeed<T>({});
    }

    /// The same on the descendant at a path written as a literal, such as "sprite/eye": read it with `Part<T>(path)`.
    template <class T>
    Schema& NeedsChild(std::string_view path) {
        return AddNeed<T>(path);
    }

private:
    template <class T>
    Schema& AddNeed(std::string_view path) {
        m_Members.needs.push_back(
            {&typeid(T), path, [](const Object& place) { return place.Get<T>().Get() != nullptr; },
             [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }});
        return *this;
    }

    /// How an argument is kept: a view needs a string behind it.
    template <class Parameter>
    using Stored =
        std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::decay_t<Parameter>>;

    template <class T>
    class TypedField final : public FieldInfo {
    public:
        explicit TypedField(T Owner::*member) : m_Member(member) {}

        void Read(const DataNode& node, void* owner) const override { ReadValue(node, In(owner)); }
        void Append(const DataNode& node, void* owner) const override { AppendValue(node, In(owner)); }
        void Copy(const void* from, void* to) const override { In(to) = static_cast<const Owner*>(from)->*m_Member; }
        void Redirect(const Remap& remap, void* owner) const override { RemapValue(remap, In(owner)); }
        const std::type_info& Type() const override { return typeid(T); }
        const void* Address(const void* owner) const override { return &(static_cast<const Owner*>(owner)->*m_Member); }

    private:
        T& In(void* owner) const { return static_cast<Owner*>(owner)->*m_Member; }

        T Owner::*m_Member;
    };

    Members& m_Members;
};

template <class T>
const Members& MembersOf() {
    static const Members members = [] {
        Members described;
        if constexpr (Described<T>) {
            Schema<T> schema(described);
            T::Describe(schema);
        }
        return described;
    }();
    return members;
}

}  // namespace skarvel
