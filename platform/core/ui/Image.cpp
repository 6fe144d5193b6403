/*
 * Adds one item covering the element's rectangle to the screen items, darkened while a Button on
 * the same object is held.
 */
#include "platform/core/ui/Image.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"

namespace starhop {

namespace {
// A held button darkens so the thumb feels the press.
constexpr float kPressedShade = 0.7f;
} // namespace

void Image::appendUi(UiContext& ctx) const {
    ScreenRect r = rect(ctx.screen);
    draw::UiItem item = itemCovering(r);
    item.kind = draw::UiItem::Kind::Image;
    item.sprite = sprite.name;
    item.color = color;
    if (auto* button = gameObject().getComponent<Button>(); button && button->pressed()) {
        // Only the item's copy is shaded, so the normal colour returns on release. Alpha is
        // untouched; 255 becomes 178.
        item.color.r = uint8_t(item.color.r * kPressedShade);
        item.color.g = uint8_t(item.color.g * kPressedShade);
        item.color.b = uint8_t(item.color.b * kPressedShade);
    }
    ctx.items.push_back(item);
}

} // namespace starhop
