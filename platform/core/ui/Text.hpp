#pragma once
// A text label on screen.
#include "platform/core/ui/UiElement.hpp"

#include <string>

namespace starhop {

class Text : public UiElement {
public:
    std::string text;
    float fontSize = 36.0f; // reference pixels
    draw::Color color;
    std::string alignment = "Center"; // Left, Center or Right

    void appendUi(UiContext& ctx) const override;
};

} // namespace starhop
