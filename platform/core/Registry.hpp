#pragma once
// Component types by the names scene files use, with their fields bound by name. Engine components
// and the game's scripts register the same way; a scene that names an unknown type or field, or
// gives a value of the wrong type, is refused.
#include "platform/core/Behaviour.hpp"
#include "platform/core/CallArgument.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/FieldValues.hpp"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace starhop {

struct FieldBinder {
    std::function<void(Component&, const nlohmann::json&, BindContext&)> bind;
};

// A script operation that a scene's button can call: with no argument, a text or a whole number.
struct MethodBinder {
    enum class Argument { None, Text, Number };
    Argument argument = Argument::None;
    std::function<void(Component&, const CallArgument&)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, FieldBinder> fields;
    std::map<std::string, MethodBinder> methods;
};

// The frame steps T has code of its own for: a step it inherits unchanged from the engine's base
// classes does nothing, so the world need not call it.
template <class T> unsigned ownFrameSteps() {
    unsigned steps = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>) steps |= frame_steps::kFixedUpdate;
        if (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) steps |= frame_steps::kUpdate;
    }
    if (!std::is_same_v<decltype(&T::frameTick), void (Component::*)(World&, float)>)
        steps |= frame_steps::kFrameTick;
    return steps;
}

// A component made as a scene file makes it, knowing the frame steps it has code for, for engine and
// game code that adds one itself (one made otherwise is visited at every step, to be safe).
template <class T> std::unique_ptr<T> makeComponent() {
    auto made = std::make_unique<T>();
    made->setFrameSteps(ownFrameSteps<T>());
    return made;
}

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}
    // The member may belong to a base class of T (a collider's trigger flag, say).
    template <class V, class Owner> TypeBuilder& field(const std::string& name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        type_.fields[name].bind = [member](Component& c, const nlohmann::json& value, BindContext& ctx) {
            readValue(value, static_cast<Owner&>(static_cast<T&>(c)).*member, ctx);
        };
        return *this;
    }

    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)()) {
        return addMethod<Owner>(name, MethodBinder::Argument::None,
                                [fn](Owner& o, const CallArgument&) { (o.*fn)(); });
    }
    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)(const std::string&)) {
        return addMethod<Owner>(name, MethodBinder::Argument::Text,
                                [fn](Owner& o, const CallArgument& a) { (o.*fn)(std::get<std::string>(a)); });
    }
    template <class Owner> TypeBuilder& method(const std::string& name, void (Owner::*fn)(int)) {
        return addMethod<Owner>(name, MethodBinder::Argument::Number,
                                [fn](Owner& o, const CallArgument& a) { (o.*fn)(std::get<int>(a)); });
    }

private:
    template <class Owner, class Call>
    TypeBuilder& addMethod(const std::string& name, MethodBinder::Argument argument, Call call) {
        static_assert(std::is_base_of_v<Owner, T>);
        type_.methods[name] = {argument, [call](Component& c, const CallArgument& a) {
                                   call(static_cast<Owner&>(static_cast<T&>(c)), a);
                               }};
        return *this;
    }

    ComponentType& type_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    template <class T> TypeBuilder<T> add(const std::string& name) {
        ComponentType& type = types_[name];
        type.name = name;
        type.make = []() -> std::unique_ptr<Component> { return makeComponent<T>(); };
        type.fields.clear();
        return TypeBuilder<T>(type);
    }
    const ComponentType* find(const std::string& name) const;

private:
    std::map<std::string, ComponentType> types_;
};

// Class-wide fields of the game's scripts, by "Class.field": the headless report shows them, and
// resetAll() puts each back to the value it held when it was registered. The game registers its
// scripts before anything runs, so that is the value a launch finds, and every test fixture starts
// from it through here rather than by a list of its own that a new field would be missing from.
class StaticFields {
public:
    static StaticFields& instance();
    template <class V> void add(const std::string& name, V* variable) {
        entries_.push_back({name, [variable] { return toJson(*variable); },
                            [variable, atLaunch = *variable] { *variable = atLaunch; }});
    }
    nlohmann::json snapshot() const;
    void resetAll() const;

private:
    struct Entry {
        std::string name;
        std::function<nlohmann::json()> read;
        std::function<void()> reset;
    };
    std::vector<Entry> entries_;
};

void registerEngineComponents();

} // namespace starhop
