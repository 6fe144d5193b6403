#include "game/touch/TouchLayout.hpp"

#include <algorithm>

namespace starhop {

namespace {
// A 6-inch phone held sideways is about 2.6 inches tall: a screen of unknown density is taken for one.
constexpr float kPhoneHeightInches = 2.6f;
// A dense desktop monitor or a tablet gets controls no smaller than half a phone's share of the
// screen: still easy to hit with the mouse or a thumb, never lost in a big picture.
constexpr float kSmallestShareOfPhone = 0.5f;

// Thumb-sized: the joystick takes a thumb's sweep, the jump button (pressed most) is the bigger
// button, the pause button only needs to be findable.
constexpr float kJoystickInches = 0.65f;
constexpr float kJumpInches = 0.48f;
constexpr float kSlideInches = 0.38f;
constexpr float kPauseInches = 0.30f;
// Room between the controls and the screen's edges, and between the two buttons, so a thumb
// resting on the bezel or between them presses nothing.
constexpr float kSideMarginInches = 0.087f;
constexpr float kBottomMarginInches = 0.072f;
// The jump button sits a little higher than the slide button: the thumb reaches it rolling up.
constexpr float kJumpRaiseInches = 0.03f;
constexpr float kButtonGapInches = 0.058f;

float inchesOf(TouchControl control) {
    switch (control) {
    case TouchControl::Joystick:
        return kJoystickInches;
    case TouchControl::Jump:
        return kJumpInches;
    case TouchControl::Slide:
        return kSlideInches;
    case TouchControl::Pause:
        return kPauseInches;
    }
    return kPauseInches;
}

std::size_t movableIndex(TouchControl control) {
    return control == TouchControl::Joystick ? 0 : control == TouchControl::Jump ? 1 : 2;
}

ScreenRect square(float left, float top, float side) {
    return {left, top, side, side};
}

ScreenRect keptInside(ScreenRect r, const ScreenRect& area) {
    r.width = std::min(r.width, area.width);
    r.height = std::min(r.height, area.height);
    r.x = std::clamp(r.x, area.x, area.x + area.width - r.width);
    r.y = std::clamp(r.y, area.y, area.y + area.height - r.height);
    return r;
}
} // namespace

float controlPixelsPerInch(const ScreenMetrics& screen) {
    const float phone = float(screen.size.height) / kPhoneHeightInches;
    if (!screen.pixelsPerInch || !(*screen.pixelsPerInch > 0.0f)) return phone;
    return std::clamp(*screen.pixelsPerInch, phone * kSmallestShareOfPhone, phone);
}

ScreenRect safeRect(const ScreenMetrics& screen) { return insideInsets(screen.size, screen.safeArea); }

ScreenRect defaultControlRect(TouchControl control, const ScreenMetrics& screen) {
    const float ppi = controlPixelsPerInch(screen);
    const ScreenRect safe = safeRect(screen);
    const float side = inchesOf(control) * ppi;
    const float right = safe.x + safe.width - kSideMarginInches * ppi;
    const float bottom = safe.y + safe.height - kBottomMarginInches * ppi;
    switch (control) {
    case TouchControl::Joystick:
        return square(safe.x + kSideMarginInches * ppi, bottom - side, side);
    case TouchControl::Jump:
        return square(right - side, bottom - kJumpRaiseInches * ppi - side, side);
    case TouchControl::Slide:
        return square(right - (kJumpInches + kButtonGapInches) * ppi - side, bottom - side, side);
    case TouchControl::Pause:
        return square(right - side, safe.y + kBottomMarginInches * ppi, side);
    }
    return {};
}

ScreenRect controlRect(TouchControl control, const ScreenMetrics& screen, const PlayerTouchLayout& layout) {
    if (control == TouchControl::Pause || !layout.places) return defaultControlRect(control, screen);
    const TouchPlace& place = (*layout.places)[movableIndex(control)];
    const ScreenRect safe = safeRect(screen);
    const float side = inchesOf(control) * controlPixelsPerInch(screen) *
                       std::clamp(place.size, kSmallestControl, kBiggestControl);
    const float cx = safe.x + std::clamp(place.x, 0.0f, 1.0f) * safe.width;
    const float cy = safe.y + std::clamp(place.y, 0.0f, 1.0f) * safe.height;
    return keptInside(square(cx - side / 2.0f, cy - side / 2.0f, side), safe);
}

TouchPlace placeAt(float x, float y, float size, const ScreenMetrics& screen) {
    const ScreenRect safe = safeRect(screen);
    const auto share = [](float at, float from, float length) {
        return length > 0.0f ? std::clamp((at - from) / length, 0.0f, 1.0f) : 0.5f;
    };
    return {share(x, safe.x, safe.width), share(y, safe.y, safe.height),
            std::clamp(size, kSmallestControl, kBiggestControl)};
}

std::array<TouchPlace, kMovableControls.size()> defaultPlaces(const ScreenMetrics& screen) {
    std::array<TouchPlace, kMovableControls.size()> places;
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        const ScreenRect r = defaultControlRect(kMovableControls[i], screen);
        places[i] = placeAt(r.x + r.width / 2.0f, r.y + r.height / 2.0f, 1.0f, screen);
    }
    return places;
}

float bottomControlsHeight(const ScreenMetrics& screen) {
    float top = float(screen.size.height);
    for (TouchControl control : kMovableControls)
        top = std::min(top, defaultControlRect(control, screen).y);
    return float(screen.size.height) - top;
}

} // namespace starhop
