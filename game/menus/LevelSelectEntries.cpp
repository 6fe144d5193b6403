// The level select's entries show, before any press, what a press would do: open the level, warn
// that it is closed, or nothing because the level is not in the game yet; and a completed level
// shows its best time.
#include "game/menus/LevelGroups.hpp"
#include "game/menus/LevelSelectScript.hpp"
#include "game/menus/ProgressKeys.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

namespace {
// The level select shows a best time without creating the key: only the level itself may.
constexpr ProgressKind<float> kShownBestTime{progress::kBestTime.defaultValue, WhenMissing::ReadAsDefault};
constexpr draw::Color kNotInGameLabel{70, 74, 100, 255};

struct BossEntry {
    const char* method;
    int group;
};
constexpr BossEntry kBossEntries[] = {
    {"SelectBoss01Level", 0}, {"SelectBoss02Level", 1}, {"SelectBoss03Level", 2}};
} // namespace

void LevelSelectScript::showEntryLooks() {
    Store& store = World::current().store();
    for (int k = 0; k < int(levelEntries.size()); ++k) {
        GameObject* entry = levelEntries[k].get();
        if (!entry) continue;
        LevelRecord record;
        if (k < kRegularLevelCount) {
            record.stars = starCounts[k];
            record.bestTime = readProgress(store, keyBestTimes[k], kShownBestTime);
        }
        const EntryLook look = lookOfEntry(*entry, k);
        showEntryLook(*entry, look, record);
        if (look == EntryLook::NotInGame && k < int(textsStars.size()))
            if (Text* label = textsStars[k].get()) label->color = kNotInGameLabel;
    }
}

// Read from the call the entry's button makes, so the look can never disagree with the press.
EntryLook LevelSelectScript::lookOfEntry(const GameObject& entry, int level) const {
    const Button* button = entry.getComponent<Button>();
    const ButtonCall* call = nullptr;
    if (button)
        for (const ButtonCall& c : button->onClick)
            if (c.target.get() == &gameObject() && c.script == "LevelSelectScript") call = &c;
    if (!call) return EntryLook::Open;

    std::string scene;
    bool opens = false;
    const std::string* named = std::get_if<std::string>(&call->argument);
    const int* index = std::get_if<int>(&call->argument);
    if (call->method == "SelectSceneLevelOne" && named) {
        scene = *named;
        opens = true;
    } else if (index) {
        const int num = *index;
        if (num >= 0 && num < int(cenas.size())) scene = cenas[num];
        opens = gatingLevelEntered(num);
        const int groupSums[] = {somaBoss01, somaBoss02, somaBoss03};
        for (const BossEntry& boss : kBossEntries)
            if (call->method == boss.method)
                opens = opens && groupSums[boss.group] >= kLevelGroups[boss.group].bossGate;
    }
    if (scene.empty() || !World::current().sceneExists(scene)) return EntryLook::NotInGame;
    if (!opens) return EntryLook::Closed;
    const bool completed = level < kRegularLevelCount && starCounts[level] > 0;
    return completed ? EntryLook::Completed : EntryLook::Open;
}

} // namespace starhop
