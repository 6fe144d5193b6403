#pragma once
// Makes the level props known to scene files, with their fields and class-wide flags.

namespace starhop {

class ComponentRegistry;
class StaticFields;

void registerProps(ComponentRegistry& registry, StaticFields& statics);

} // namespace starhop
