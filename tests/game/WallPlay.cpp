#include "WallPlay.hpp"

#include "game/player/Zorv_MovementPlayer.hpp"

namespace starhop::gametest {

namespace {
// The wall is reached within a few frames; a second is plenty.
constexpr int kFramesToReachTheWall = 60;
constexpr float kStartHeight = 20.0f;
} // namespace

bool slideDownAWall(GamePlay& play, WallSide side, const json& characterFields) {
    if (side == WallSide::Right) {
        play.load(scene("Level05", {wallFacingLeftAt(kWallFace),
                                    character(kWallFace - kBesideWall, kStartHeight, characterFields),
                                    controls(), levelController()}));
    } else {
        play.load(scene("Level05", {wallFacingRightAt(-kWallFace),
                                    character(-kWallFace + kBesideWall, kStartHeight, characterFields),
                                    controls(), levelController()}));
        // One step pushed towards the wall turns the character to face it.
        play.setJoystick(-1.0f);
        play.physicsStep();
        play.setJoystick(0.0f);
    }
    for (int i = 0; i < kFramesToReachTheWall && !play.character().wallSliding(); ++i)
        play.frame();
    return play.character().wallSliding();
}

} // namespace starhop::gametest
