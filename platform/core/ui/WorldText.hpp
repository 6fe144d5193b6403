#pragma once
// A text that stands in the world at its object's place, like a sign: it moves and grows with the
// view, and is drawn over the world but under every canvas (a screen element outside any canvas).
#include "platform/core/ui/UiElement.hpp"

#include <string>

namespace starhop {

class WorldText : public UiElement {
public:
    std::string text;
    float fontSize = 0.5f; // world units
    float width = 6.0f;    // world units: the line is centred on the object, this wide
    draw::Color color;

    void appendUi(UiContext& ctx) const override;
};

} // namespace starhop
