#pragma once
// How a level select entry looks: done levels in gold with their best time, open ones plain, closed
// ones dark with a lock, and levels that are not in the game yet greyed out and deaf to presses.
#include <string>

namespace starhop {

class GameObject;

enum class EntryLook { Completed, Open, Closed, NotInGame };

// What the player has done in a level: its stars (0 never completed) and best time in seconds.
struct LevelRecord {
    int stars = 0;
    float bestTime = 0.0f;
};

// Dresses an entry object: its picture, the colour of its texts, its "Lock" child and its "BestTime"
// child label, and whether its button takes presses.
void showEntryLook(GameObject& entry, EntryLook look, const LevelRecord& record);

// A best time as the level select shows it: "25.40".
std::string bestTimeLabel(float seconds);

} // namespace starhop
