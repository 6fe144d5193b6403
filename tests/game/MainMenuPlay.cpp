/*
 * Drives the menu through the world held by play and reads results back from live objects or from
 * the event log. Construction activates the services and turns the log on, so both are ready
 * before openMenu loads the scene. A sign-in meant to precede the menu has to be made before that
 * call. Clicks and plain frames share one path, frame, which pumps the services last.
 */
#include "MainMenuPlay.hpp"

#include "platform/core/EventLog.hpp"
#include "platform/core/anim/Animator.hpp"
#include "platform/core/ui/Text.hpp"

#include <stdexcept>

namespace starhop::gametest {

MainMenuPlay::MainMenuPlay() : services_(openInMemoryGameServices()) {
    services_->activate();
    play.world().events().enabled = true;
}

void MainMenuPlay::signInBeforehand() {
    // The callback's answer is dropped: the single pump below has to settle the sign-in, and the
    // state read after it decides.
    services_->authenticate(false, [](bool) {});
    services_->pump();
    if (!services_->isAuthenticated()) throw std::logic_error("the in-memory services refused a sign-in");
}

void MainMenuPlay::openMenu() {
    play.loadAssetScene("MainMenu");
    frame();
}

void MainMenuPlay::frame(InputFrame input) {
    play.frame(std::move(input));
    services_->pump();
}

void MainMenuPlay::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void MainMenuPlay::click(const std::string& buttonObject) {
    InputFrame input;
    input.clicks = {buttonObject};
    frame(input);
}

std::string MainMenuPlay::starLabel() {
    GameObject* label = world().findByName("StarsText");
    if (!label || !label->getComponent<Text>()) throw std::logic_error("the menu has no star label");
    return label->getComponent<Text>()->text;
}

Animator& MainMenuPlay::transition() {
    GameObject* overlay = world().findByName("CircleTransition");
    if (!overlay || !overlay->getComponent<Animator>()) throw std::logic_error("the menu has no transition overlay");
    return *overlay->getComponent<Animator>();
}

int MainMenuPlay::soundsPlayed(const std::string& clip) {
    int count = 0;
    // An event with no clip reads as empty text, so a search for a named clip passes over it.
    for (const auto& e : play.world().events().events())
        if (e.type == "sound" && e.detail.value("clip", "") == clip) ++count;
    return count;
}

float MainMenuPlay::lastVolumeOf(const std::string& clip) {
    // Stays -1 if the clip was never played. Later matches overwrite earlier ones, so plays at 0.5
    // and then 0.25 return 0.25.
    float volume = -1.0f;
    for (const auto& e : play.world().events().events())
        if (e.type == "sound" && e.detail.value("clip", "") == clip) volume = e.detail["volume"].get<float>();
    return volume;
}

int MainMenuPlay::loadsOf(const std::string& scene) {
    int count = 0;
    for (const auto& e : play.world().events().events())
        if (e.type == "scene_load" && e.detail.value("scene", "") == scene) ++count;
    return count;
}

} // namespace starhop::gametest
