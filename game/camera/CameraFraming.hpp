#pragma once
// How each kind of camera frames its level on this screen, so the play keeps clear of the touch
// controls in the bottom corners. It changes only what is drawn (a zoom and an offset of the view),
// never where the camera is, so the level plays the same on every screen.
//
//   sideways (CameraFollow along x): the view drops, so the run plays above the controls.
//   downward (CameraFollowYAxis): it zooms out a little and drops further, so the floor a fall ends
//   on shows above them while a jump at the top still clears the run clock.
//   upward (CameraFollowYTopAxis): it drops a little, so the start floor clears the joystick.
//   fixed screen (a CameraFollow held over one spot, the boss arenas): the whole picture shrinks
//   into the screen above the controls.
//
// A screen narrower than 16:9 zooms out to show the picture's full width (more height instead), as
// a wider one shows more at the sides; a phone's bottom edge raises the view with the controls.
#include "game/touch/TouchLayout.hpp"
#include "platform/core/Math.hpp"

namespace starhop {

class Camera;

enum class CameraKind { Sideways, Downward, Upward, FixedScreen };

struct Framing {
    Vec2 offset; // world units from the camera to the drawn view's centre
    float zoom = 1.0f;
};

Framing framingFor(CameraKind kind, const ScreenMetrics& screen, float orthographicSize);

// Frames the camera's view for the world's present screen.
void frameView(Camera& camera, CameraKind kind);

} // namespace starhop
