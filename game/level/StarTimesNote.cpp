/*
 * Fills a label once from the level's star times, then counts frame time until it switches its own
 * object off. The times come from the GameManager on the object tagged GameController, looked up
 * at start.
 */
#include "game/level/StarTimesNote.hpp"

#include "game/level/BossScenes.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/StarTimes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

void StarTimesNote::start() {
    World& world = World::current();
    GameObject* controller = world.findWithTag("GameController");
    const GameManager* level = controller ? controller->getComponent<GameManager>() : nullptr;
    Text* text = label.get();
    // The size test must come before entries 0 and 1 are read below; a missing level, label or
    // time hides the note instead.
    if (!level || !text || level->tempos_estrelas.size() < 2 || isBossScene(world.activeSceneName())) {
        gameObject().setActive(false);
        return;
    }
    text->text = starTimesNote(level->tempos_estrelas[0], level->tempos_estrelas[1]);
}

// Counted in frame time, which stands still while the level is paused.
void StarTimesNote::update() {
    shownFor_ += World::current().deltaTime();
    if (shownFor_ >= kShownSeconds) gameObject().setActive(false);
}

} // namespace starhop
