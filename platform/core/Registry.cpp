/*
 * Holds two process-wide tables, each built on first use: component types found by name, and
 * script fields that are read or reset together.
 */
#include "platform/core/Registry.hpp"

namespace starhop {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

StaticFields& StaticFields::instance() {
    static StaticFields fields;
    return fields;
}

nlohmann::json StaticFields::snapshot() const {
    nlohmann::json out = nlohmann::json::object();
    // Of two entries with the same name, the later one's value remains.
    for (const auto& entry : entries_) out[entry.name] = entry.read();
    return out;
}

void StaticFields::resetAll() const {
    for (const auto& entry : entries_) entry.reset();
}

} // namespace starhop
