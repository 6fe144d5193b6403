/*
 * Adds one text item over the element's rectangle, or none when the text is empty.
 */
#include "platform/core/ui/Text.hpp"

#include "platform/core/GameObject.hpp"

namespace starhop {

void Text::appendUi(UiContext& ctx) const {
    if (text.empty()) return;
    ScreenRect r = rect(ctx.screen);
    draw::UiItem item = itemCovering(r);
    item.kind = draw::UiItem::Kind::Text;
    item.text = text;
    item.source = gameObject().id();
    item.color = color;
    // On a 1080-pixel-high screen the scale is 1.5, so size 36 becomes 54.
    item.fontPixels = fontSize * ctx.scale();
    // A word other than Left or Right, misspelt ones included, centres the text.
    item.align = alignment == "Left"    ? draw::UiItem::Align::Left
                 : alignment == "Right" ? draw::UiItem::Align::Right
                                        : draw::UiItem::Align::Centre;
    ctx.items.push_back(item);
}

} // namespace starhop
