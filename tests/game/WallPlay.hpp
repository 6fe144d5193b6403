#pragma once
// A character falling beside a tall wall until it slides down it, the wall on its right or on its
// left (then it turns to face the wall first).
#include "GamePlay.hpp"
#include "SceneParts.hpp"

namespace starhop::gametest {

enum class WallSide { Right, Left };

constexpr float kWallFace = 2.5f;

// Loads the wall scene and plays until the character slides down the wall, joystick centred.
// characterFields go onto the character's script. Returns false if it never slides.
bool slideDownAWall(GamePlay& play, WallSide side, const json& characterFields = json::object());

} // namespace starhop::gametest
