/*
 * Projects the object's world position through the camera and adds a text item centred on that
 * point, unless its box misses the screen. Sizes are in world units, so they scale with the view
 * and not with the reference screen.
 */
#include "platform/core/ui/WorldText.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop {

void WorldText::appendUi(UiContext& ctx) const {
    if (text.empty()) return;
    const draw::ViewTransform view(ctx.view, ctx.screen);
    const Vec3 at = transform().position();
    const draw::ScreenPoint centre = view.toScreen(at.x, at.y);
    const float pixels = view.pixelsPerUnit();
    draw::UiItem item;
    item.kind = draw::UiItem::Kind::Text;
    item.text = text;
    item.source = gameObject().id();
    item.color = color;
    item.fontPixels = fontSize * pixels;
    item.width = width * pixels;
    // At 72 pixels per unit, fontSize 0.5 gives a 36-pixel font in a box 54 pixels high.
    item.height = fontSize * pixels * 1.5f;
    item.x = centre.x - item.width / 2.0f;
    item.y = centre.y - item.height / 2.0f;
    item.align = draw::UiItem::Align::Centre;
    // Wholly off the screen: nothing to draw.
    if (item.x > float(ctx.screen.width) || item.x + item.width < 0.0f || item.y > float(ctx.screen.height) ||
        item.y + item.height < 0.0f)
        return;
    ctx.items.push_back(item);
}

} // namespace starhop
