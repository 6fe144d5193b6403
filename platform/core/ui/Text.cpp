#include "platform/core/ui/Text.hpp"

namespace starhop {

void Text::appendUi(UiContext& ctx) const {
    if (text.empty()) return;
    ScreenRect r = rect(ctx.screen);
    draw::UiItem item;
    item.kind = draw::UiItem::Kind::Text;
    item.x = r.x;
    item.y = r.y;
    item.width = r.width;
    item.height = r.height;
    item.text = text;
    item.color = color;
    item.fontPixels = fontSize * ctx.scale();
    item.align = alignment == "Left"    ? draw::UiItem::Align::Left
                 : alignment == "Right" ? draw::UiItem::Align::Right
                                        : draw::UiItem::Align::Centre;
    ctx.items.push_back(item);
}

} // namespace starhop
