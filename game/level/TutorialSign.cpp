/*
 * Keeps a sign's text in step with the controls in use: start words it, and a later update
 * rewrites it only when keysInUse changes.
 */
#include "game/level/TutorialSign.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/WorldText.hpp"

namespace starhop {

void TutorialSign::validate(const SceneCheck& check) const {
    if (!gameObject().getComponent<WorldText>())
        check.fail("touchText", "the sign needs a WorldText to write on");
    // With both wordings empty, only touchText is reported.
    if (touchText.empty() || keysText.empty())
        check.fail(touchText.empty() ? "touchText" : "keysText",
                   "a sign says something for each way of playing");
}

void TutorialSign::start() {
    update();
}

void TutorialSign::update() {
    const bool keys = World::current().keysInUse();
    // worded_ lets the first call through even when keys is false, the value wordedForKeys_
    // already holds at the start.
    if (keys == wordedForKeys_ && worded_) return;
    if (WorldText* text = gameObject().getComponent<WorldText>()) text->text = keys ? keysText : touchText;
    wordedForKeys_ = keys;
    worded_ = true;
}

} // namespace starhop
