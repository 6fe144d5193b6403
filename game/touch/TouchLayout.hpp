#pragma once
// Where the touch controls sit on a screen: the joystick in the bottom-left corner, the jump button
// in the bottom-right with the slide button beside it, the pause button top right. Each is about as
// big as a thumb wants it: sized in inches by the screen's pixels per inch where the system knows
// them, as on a phone where it does not, and never bigger than on a phone, so the corners a level
// must keep clear are the phone's. All of it stays inside the edges the device keeps for itself. A
// player may move and resize the joystick and the two buttons; the pause button stays put.
#include "platform/core/ui/RectTransform.hpp"
#include "platform/draw/Drawer.hpp"

#include <array>
#include <optional>

namespace starhop {

enum class TouchControl { Joystick, Jump, Slide, Pause };

// The controls a player can place.
inline constexpr std::array<TouchControl, 3> kMovableControls{TouchControl::Joystick, TouchControl::Jump,
                                                              TouchControl::Slide};

struct ScreenMetrics {
    draw::ScreenSize size;
    std::optional<float> pixelsPerInch;
    draw::Insets safeArea;
};

// A player's own place for a control: its centre as a share (0..1) of the safe area's width and
// height, and its size as a factor of its default size.
struct TouchPlace {
    float x = 0.5f, y = 0.5f, size = 1.0f;
};

// What the player made of the layout: a place for each movable control, or the default for all.
struct PlayerTouchLayout {
    std::optional<std::array<TouchPlace, kMovableControls.size()>> places;
};

// How far a player may shrink or grow a control.
inline constexpr float kSmallestControl = 0.6f;
inline constexpr float kBiggestControl = 1.6f;

// The screen's pixels per inch as the controls are sized by.
float controlPixelsPerInch(const ScreenMetrics& screen);
// The part of the screen the device leaves to the game.
ScreenRect safeRect(const ScreenMetrics& screen);

ScreenRect defaultControlRect(TouchControl control, const ScreenMetrics& screen);
// The control's rectangle under the player's layout, kept inside the safe area.
ScreenRect controlRect(TouchControl control, const ScreenMetrics& screen, const PlayerTouchLayout& layout);
// The place that puts a control of the given size factor centred on (x, y) (pixels).
TouchPlace placeAt(float x, float y, float size, const ScreenMetrics& screen);
// The places of the default layout, the editor's starting point.
std::array<TouchPlace, kMovableControls.size()> defaultPlaces(const ScreenMetrics& screen);

// How much of the screen's bottom the default controls cover (pixels from the bottom edge): a
// picture that must stay clear of them ends above it.
float bottomControlsHeight(const ScreenMetrics& screen);

} // namespace starhop
