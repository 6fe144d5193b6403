#pragma once
// The main menu, the game's hub: connects to the game services (silent sign-in), loads the star total
// and every level's star record from the saved progress into statics the levels keep up to date,
// shows the total, and serves the menu buttons (open a scene behind a fade, show the leaderboard).
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

#include <string>
#include <vector>

namespace starhop {

class AudioSource;
class Text;

class MainMenuScript : public Behaviour {
public:
    // Number of star records: 60 levels then the 3 boss levels.
    static constexpr int kLevelCount = 63;
    // Seconds between a navigation press and the scene load, the length of the fade.
    static constexpr float kSceneChangeDelay = 2.0f;

    // Scene values.
    Ref<GameObject> circleTrasition;
    Ref<Text> starsText;
    std::vector<std::string> chaveStars;
    Ref<AudioSource> menuAudioSource;
    SoundRef buttonSound;

    // Shared across the game for the whole run: the star total and each level's star record
    // (-1 never completed, 0/1/2 for one/two/three stars); the level controller updates both.
    static int starsValue;
    static std::vector<int> levelStars;

    void awake() override;
    void start() override;
    void update() override;

    // Navigation buttons: click, fade, and open the scene named cena once the fade is over.
    void ChangeScene(const std::string& cena);
    // Leaderboard button: shows it when signed in, otherwise asks the player to sign in.
    void botaoRanking();

private:
    Sequence Scene(std::string cena);
};

} // namespace starhop
