#pragma once
// Makes the shooters and their bullets known to scene files, with their fields and the rain flags.

namespace starhop {

class ComponentRegistry;
class StaticFields;

void registerHazards(ComponentRegistry& registry, StaticFields& statics);

} // namespace starhop
