#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/assets/Read.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// The object that a text in content names: "." is the object being described; any other name or path is looked for
/// below that object first, then ever further out.
SceneObject& ResolveObject(const ContentNode& reference);

template <class T>
T* TargetOn(SceneObject& object, const ContentNode& blame) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        if (T* component = object.Get<T>()) return component;
        blame.Fail(fmt::format("expected a {} on the object \"{}\"", ShortTypeName(typeid(T)), object.name));
    }
}

template <class T>
void ReadValue(const ContentNode& node, Ref<T>& ref) {
    ref = node.IsNull() ? nullptr : TargetOn<T>(ResolveObject(node), node);
}

/// The component classes that content may name, each under its class name.
class ComponentTypes {
public:
    struct Type {
        std::unique_ptr<Component> (*make)();
        /// Sets the fields from the places that describe the component, template first.
        void (*read)(Component& component, std::span<const ContentNode> descriptions);
        /// Calls its `Check`, if it has one, once all components have their fields.
        void (*check)(Component& component, const ContentNode& at);
    };

    template <class... T>
    void Add() {
        static_assert((Record<T> && ...), "list a component's fields, if only none, with BOOST_DESCRIBE_CLASS");
        (types.emplace(ShortTypeName(typeid(T)), Type{Make<T>, ReadFields<T>, Check<T>}), ...);
    }

    const Type* Find(std::string_view name) const {
        const auto found = types.find(name);
        return found == types.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    template <class T>
    static void ReadFields(Component& component, std::span<const ContentNode> descriptions) {
        T& typed = static_cast<T&>(component);
        for (const auto& [name, field] : FinalFields(descriptions)) ReadField(name, field, typed);
        boost::mp11::mp_for_each<FieldsOf<T>>(
            [&](auto field) { BindByName(typed.*field.pointer, field.name, descriptions); });
    }

    template <class T>
    static void Check(Component& component, const ContentNode& at) {
        if constexpr (requires(T& typed) { typed.Check(at); }) static_cast<T&>(component).Check(at);
    }

    /// A `Ref` field that content does not mention takes the object below that carries the field's name.
    template <class T>
    static void BindByName(Ref<T>& ref, const char* name, std::span<const ContentNode> descriptions) {
        if (SceneObject* found = FindUnmentioned(name, descriptions, true))
            ref = TargetOn<T>(*found, descriptions.back());
    }
    template <class T>
    static void BindByName(OptionalRef<T>& ref, const char* name, std::span<const ContentNode> descriptions) {
        if (SceneObject* found = FindUnmentioned(name, descriptions, false))
            ref = TargetOn<T>(*found, descriptions.back());
    }
    template <class Other>
    static void BindByName(Other&, const char*, std::span<const ContentNode>) {}

    /// Each field once, with the value of the last description that gives it.
    static std::vector<std::pair<std::string_view, ContentNode>> FinalFields(std::span<const ContentNode> descriptions);
    static SceneObject* FindUnmentioned(std::string_view field, std::span<const ContentNode> descriptions,
                                        bool required);

    std::map<std::string, Type, std::less<>> types;
};

}  // namespace velmora
