#pragma once
// A picture (or a plain colour when it names no sprite) filling its rectangle on screen.
#include "platform/core/FieldTypes.hpp"
#include "platform/core/ui/UiElement.hpp"

namespace starhop {

class Image : public UiElement {
public:
    SpriteRef sprite;
    draw::Color color;

    void appendUi(UiContext& ctx) const override;
};

} // namespace starhop
