#pragma once
// The root of a group of screen elements; canvases with a higher sorting order draw on top. Its
// alpha fades every element under it together (0 shows nothing, though they still take fingers).
#include "platform/core/Component.hpp"

namespace starhop {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    float alpha = 1.0f;
};

} // namespace starhop
