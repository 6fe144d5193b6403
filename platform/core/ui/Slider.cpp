/*
 * Maps a pointer's x to a value between the two ends, and the value back to a fill width and knob
 * place. Both directions use the same rectangle, so the knob's centre follows the finger.
 */
#include "platform/core/ui/Slider.hpp"

#include <algorithm>

namespace starhop {

void Slider::setValue(float v) {
    // std::clamp needs its bounds in order, while minValue may lie above maxValue for a slider
    // that runs backwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value_ = std::clamp(v, lo, hi);
}

void Slider::pointerMove(float x, float, draw::ScreenSize screen) {
    ScreenRect r = rect(screen);
    if (r.width <= 0.0f) return;
    float t = std::clamp((x - r.x) / r.width, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::appendUi(UiContext& ctx) const {
    ScreenRect r = rect(ctx.screen);
    // Equal ends would divide by zero, so such a slider shows as empty.
    float t = maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
    float trackHeight = r.height * 0.35f;
    float trackY = r.y + (r.height - trackHeight) / 2.0f;
    draw::UiItem track;
    track.sprite = "slider_track";
    track.x = r.x;
    track.y = trackY;
    track.width = r.width;
    track.height = trackHeight;
    ctx.items.push_back(track);
    draw::UiItem fill = track;
    fill.sprite = "slider_fill";
    fill.width = r.width * t;
    if (fill.width > 0.0f) ctx.items.push_back(fill);
    draw::UiItem knob;
    knob.sprite = "slider_knob";
    knob.width = knob.height = r.height;
    knob.x = r.x + r.width * t - knob.width / 2.0f;
    knob.y = r.y;
    ctx.items.push_back(knob);
}

} // namespace starhop
