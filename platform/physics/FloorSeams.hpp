#pragma once
// A floor of separate boxes side by side (ground with a row of other boxes beside it) has a seam
// where one box's side meets the next one's top edge. A body sliding along that floor whose step ends
// just short of the seam meets the next box's side first, and Box2D then pushes it back along the
// floor as if against a wall. A contact pushing sideways against a box whose top is level with the
// body's bottom is that seam, never a wall: it is left out, and the body runs on over the top.
#include <box2d/box2d.h>

namespace starhop::physics {

// True when the contact's push is sideways and one of its shapes, on a moving body, stands level on
// top of the other.
bool isFloorSeam(b2Contact& contact);

} // namespace starhop::physics
