#pragma once
// Plays the real game headless for one test: a world with an in-memory store, silent audio and no
// window, at the phone's 60 frames a second, with the game's class-wide state reset first. It keeps
// the joystick value from frame to frame like the window does, and watches every physics step.
#include "VectorPrinting.hpp"

#include "platform/core/Input.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"
#include "platform/draw/Drawer.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace starhop {
class Animator;
class GameManager;
class Rigidbody2D;
class Zorv_MovementPlayer;
} // namespace starhop

namespace starhop::gametest {

constexpr double kPhoneFrame = 1.0 / 60.0;

class GamePlay {
public:
    // frameTime 0 lets each runFrame call choose its own frame time.
    explicit GamePlay(double frameTime = kPhoneFrame, draw::ScreenSize screen = {});
    ~GamePlay();
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    World& world() { return *world_; }
    Store& store() { return world_->store(); }

    // Writes the scene into a temporary folder and loads it.
    void load(const nlohmann::json& sceneFile);
    // Loads a scene of the game's assets by name.
    void loadAssetScene(const std::string& name);

    void setJoystick(float horizontal) { axis_ = horizontal; }
    void frame(InputFrame input = {});
    void frames(int count);
    // Frames covering that much game time at 60 frames a second.
    static int framesIn(double seconds);
    // Runs frames until exactly one more physics step has run.
    void physicsStep();
    void physicsSteps(int count);
    // Presses an on-screen control (by tag) between frames, the way the touch screen does.
    void press(const std::string& controlTag);

    // Physics steps run so far, and the character's velocity as the scripts left it for the
    // latest one (after every script's physics step, before the bodies move).
    int stepsRun() const;
    Vec2 velocityGivenToLastStep() const;

    // The live character (tagged "Player") and its parts, and the level controller; a missing one
    // throws, which fails the test.
    Zorv_MovementPlayer& character();
    Rigidbody2D& body();
    Animator& animator();
    GameManager& level();

private:
    std::filesystem::path folder_;
    std::unique_ptr<World> world_;
    float axis_ = 0.0f;
    int loads_ = 0;
};

} // namespace starhop::gametest
