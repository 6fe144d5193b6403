#pragma once
// Makes the bosses' shared flags known to the headless report.

namespace starhop {

class ComponentRegistry;
class StaticFields;

void registerBosses(ComponentRegistry& registry, StaticFields& statics);

} // namespace starhop
