/*
 * Picks a warning from the state of the store and appends it to a frame's draw list as a band with
 * text on it.
 */
#include "app/StoreNotice.hpp"

namespace starhop {

namespace {
// Large enough to read on a phone held at arm's length, small enough to leave the controls free.
constexpr float kNoticeHeightShare = 0.055f;
constexpr draw::Color kNoticeBand{20, 20, 24, 200};
constexpr draw::Color kNoticeText{255, 214, 90, 255};
} // namespace

// The in-memory case is tested first, since there no retry can save the progress.
std::optional<std::string> storeNoticeText(const Store& store) {
    if (!store.keepsProgress()) return "Progress cannot be saved: it will be lost when the game closes.";
    if (store.savingFails()) return "Progress could not be saved; trying again.";
    return std::nullopt;
}

// On a screen 1000 pixels high the band is 55 high, starts at y 945 and holds 38.5-pixel text.
void addStoreNotice(draw::DrawList& list, const std::string& text, draw::ScreenSize screen) {
    const float height = float(screen.height) * kNoticeHeightShare;
    draw::UiItem band;
    band.kind = draw::UiItem::Kind::Image;
    band.x = 0.0f;
    band.y = float(screen.height) - height;
    band.width = float(screen.width);
    band.height = height;
    band.color = kNoticeBand;
    list.ui.push_back(band);

    // Copied from the band to share its rectangle, and pushed after it so the text lies on top.
    draw::UiItem line = band;
    line.kind = draw::UiItem::Kind::Text;
    line.text = text;
    line.color = kNoticeText;
    line.fontPixels = height * 0.7f;
    list.ui.push_back(line);
}

} // namespace starhop
