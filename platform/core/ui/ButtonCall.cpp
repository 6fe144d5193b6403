/*
 * Reads a button's call from the scene and makes it on a click. readValue checks the target,
 * script, method and argument against the registered component types, so mistakes show up while
 * reading; invoke then finds the script and method again by name, because the target may have
 * changed or gone since.
 */
#include "platform/core/ui/ButtonCall.hpp"

#include "platform/core/ComponentFieldValues.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

namespace {
// With several components of the same type on an object, the first one gets the call.
Component* scriptOn(const GameObject& object, const std::string& script) {
    for (auto& c : object.components())
        if (c->typeName() == script) return c.get();
    return nullptr;
}
} // namespace

void readValue(const nlohmann::json& v, ButtonCall& out, BindContext& ctx) {
    if (!v.is_object()) ctx.fail("a button call is {\"target\", \"script\", \"method\", \"argument\"}");
    for (auto& [key, value] : v.items())
        if (key != "target" && key != "script" && key != "method" && key != "argument")
            ctx.fail("unknown button call entry \"" + key + "\"");
    if (!v.contains("target") || !v.contains("script") || !v.contains("method"))
        ctx.fail("a button call needs \"target\", \"script\" and \"method\"");
    readValue(v["target"], out.target, ctx);
    readValue(v["script"], out.script, ctx);
    readValue(v["method"], out.method, ctx);
    if (!out.target) ctx.fail("a button call needs a target object");
    const ComponentType* type = ComponentRegistry::instance().find(out.script);
    if (!type) ctx.fail("unknown script \"" + out.script + "\"");
    if (!scriptOn(*out.target, out.script))
        ctx.fail("object \"" + out.target->name() + "\" has no " + out.script);
    auto method = type->methods.find(out.method);
    if (method == type->methods.end()) ctx.fail(out.script + " has no operation \"" + out.method + "\"");
    // A missing argument becomes null, so a method without one accepts both no entry and a written
    // null.
    const nlohmann::json argument = v.value("argument", nlohmann::json());
    using Argument = MethodBinder::Argument;
    // The registered method decides the argument's type, and the stored variant must match it
    // because invoke passes it on unchanged.
    switch (method->second.argument) {
    case Argument::None:
        if (!argument.is_null()) ctx.fail(out.method + " takes no argument");
        out.argument = std::monostate();
        break;
    case Argument::Text:
        if (!argument.is_string()) ctx.fail(out.method + " takes a text argument");
        out.argument = argument.get<std::string>();
        break;
    case Argument::Number:
        // A number written as 2.0 is a float to the JSON library and is refused; 2 is accepted.
        if (!argument.is_number_integer()) ctx.fail(out.method + " takes a whole number argument");
        out.argument = argument.get<int>();
        break;
    }
}

void invoke(const ButtonCall& call) {
    GameObject* target = call.target.get();
    if (!target) return;
    Component* script = scriptOn(*target, call.script);
    const ComponentType* type = ComponentRegistry::instance().find(call.script);
    // The script may have left an object that still exists, in which case the click does nothing
    // here.
    if (!script || !type) return;
    auto method = type->methods.find(call.method);
    if (method != type->methods.end()) method->second.call(*script, call.argument);
}

} // namespace starhop
