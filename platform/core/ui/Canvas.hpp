#pragma once
// The root of a group of screen elements; canvases with a higher sorting order draw on top.
#include "platform/core/Component.hpp"

namespace starhop {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

} // namespace starhop
