#pragma once
// What the solid cells of a scene's grid become when their legend entry does not say: the tag and
// the physics layer of their box colliders (the blocks are named after their tag). The game sets them
// when it registers its scripts; a legend entry may give its own "tag" and "layer".
#include <string>

namespace starhop {

struct GridSolids {
    std::string tag = "Untagged";
    std::string layer; // empty: layer 0
};

void setGridSolids(GridSolids solids);
const GridSolids& gridSolids();

} // namespace starhop
