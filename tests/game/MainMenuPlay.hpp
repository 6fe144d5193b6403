#pragma once
// The main menu played headless the way the app runs it: the game services in memory, made the
// active platform before the menu opens and answering once after every frame.
#include "GamePlay.hpp"

#include "platform/services/GameServices.hpp"

#include <memory>
#include <string>

namespace starhop {
class Animator;
} // namespace starhop

namespace starhop::gametest {

class MainMenuPlay {
public:
    MainMenuPlay();

    World& world() { return play.world(); }
    Store& store() { return play.store(); }
    GameServices& services() { return *services_; }

    // Signs the local player in the way an earlier press of the leaderboard button did.
    void signInBeforehand();
    // Loads the game's main menu scene and runs its first frame.
    void openMenu();
    void frame(InputFrame input = {});
    void frames(int count);
    // Clicks the button on the named object in the next frame.
    void click(const std::string& buttonObject);

    std::string starLabel();
    Animator& transition();
    // One-shot sounds played so far, by clip name.
    int soundsPlayed(const std::string& clip);
    // The volume of the last play of that clip.
    float lastVolumeOf(const std::string& clip);
    int loadsOf(const std::string& scene);

    GamePlay play;

private:
    std::unique_ptr<GameServices> services_;
};

} // namespace starhop::gametest
