#pragma once
// Makes the level props known to scene files, with their fields and class-wide flags.

namespace starhop {

class ComponentRegistry;
class StaticFields;

void registerProps(ComponentRegistry& registry, StaticFields& statics);
// The switches, portal effects, breakable blocks, landing sounds and water surfaces.
void registerTriggerProps(ComponentRegistry& registry);

} // namespace starhop
