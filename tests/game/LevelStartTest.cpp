// Starting a level: the best time and attempt count read from the store, the first-attempt best
// time, the boss completion mark, and the volume of the shared effects audio source.
#include "GamePlay.hpp"
#include "SceneParts.hpp"

#include "game/level/GameManager.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "platform/core/AudioSource.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace starhop::gametest {
namespace {

constexpr const char* kBestKey = "Level05Best";
constexpr const char* kAttemptsKey = "Level05Jogadas";

// Fields passed by the caller are merged over the two default keys, so a test can add boss fields
// or replace a key while the rest of the level stays the same.
json levelScene(const std::string& sceneName, const json& managerFields = json::object()) {
    json fields = {{"nomeChave", kBestKey}, {"nomeJogadas", kAttemptsKey}};
    fields.update(managerFields);
    return scene(sceneName,
                 {flatGround(-10, 10), character(0, kStandingY), controls(), levelController(fields)});
}

// An empty optional means the key is never written, which is a different start from a stored 0.
struct AttemptCase {
    const char* name;
    std::optional<float> storedBest;
    std::optional<int> storedAttempts;
    float best;
    int attempts;
    bool firstAttempt; // the best time grows with the clock during play

    friend void PrintTo(const AttemptCase& c, std::ostream* out) { *out << c.name; }
};

class LevelAttempts : public testing::TestWithParam<AttemptCase> {};

TEST_P(LevelAttempts, CountsTheAttemptAndReadsTheBestTime) {
    const AttemptCase& c = GetParam();
    GamePlay play;
    // The store has to be filled before the load, since the checks right after it run without a
    // frame in between and expect the attempt to be counted already.
    if (c.storedBest) play.store().setFloat(kBestKey, *c.storedBest);
    if (c.storedAttempts) play.store().setInt(kAttemptsKey, *c.storedAttempts);
    play.load(levelScene("Level05"));

    EXPECT_EQ(GameManager::best_float, c.best);
    EXPECT_EQ(GameManager::jogadas, c.attempts);
    EXPECT_EQ(play.store().getInt(kAttemptsKey), c.attempts);
    // The key's presence is checked apart from its value, because with nothing stored the start
    // must create the best time and not just read it as 0.
    ASSERT_TRUE(play.store().hasKey(kBestKey));
    EXPECT_EQ(play.store().getFloat(kBestKey), c.best);

    play.frames(45);
    // Proves the clock really ran; with a clock still at 0 both branches below would expect the
    // same value.
    ASSERT_GT(play.level().runClock(), 0.7f);
    if (c.firstAttempt)
        EXPECT_EQ(GameManager::best_float, c.best + play.level().runClock());
    else
        EXPECT_EQ(GameManager::best_float, c.best);
}

// The second row stores 7 attempts but a best time of 0, and the count starts over at 1. The third
// has a real best time of 42.5, so its 3 attempts become 4 and the best time stays put while the
// clock runs.
INSTANTIATE_TEST_SUITE_P(LevelStart, LevelAttempts,
                         testing::Values(AttemptCase{"nothingStoredYet", std::nullopt, std::nullopt, 0.0f, 1,
                                                     true},
                                         AttemptCase{"noBestTimeRestartsTheCount", 0.0f, 7, 0.0f, 1, true},
                                         AttemptCase{"bestTimeKeptCountsOn", 42.5f, 3, 42.5f, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossLevelStart : public testing::TestWithParam<const char*> {};

// The scene sets bossFinishLevel to 3, a value the store never holds, so reading 0 afterwards
// shows that the field was overwritten from the newly created mark.
TEST_P(BossLevelStart, CreatesTheCompletionMarkAtZero) {
    GamePlay play;
    play.load(levelScene(GetParam(), {{"bossChaveLevel", "BossDone"}, {"bossFinishLevel", 3}}));

    ASSERT_TRUE(play.store().hasKey("BossDone"));
    EXPECT_EQ(play.store().getInt("BossDone"), 0);
    EXPECT_EQ(play.level().bossFinishLevel, 0);
}

// A stored 1 differs from both the scene's 3 and the fresh mark's 0, so the test can tell reading
// the mark from resetting it.
TEST_P(BossLevelStart, ReadsAStoredCompletionMark) {
    GamePlay play;
    play.store().setInt("BossDone", 1);
    play.load(levelScene(GetParam(), {{"bossChaveLevel", "BossDone"}, {"bossFinishLevel", 3}}));

    EXPECT_EQ(play.store().getInt("BossDone"), 1);
    EXPECT_EQ(play.level().bossFinishLevel, 1);
}

// The counterpart of the first-attempt rows above: in a boss scene the clock advances but the best
// time stays at 0.
TEST_P(BossLevelStart, FirstAttemptDoesNotGrowTheBestTime) {
    GamePlay play;
    play.load(levelScene(GetParam()));
    ASSERT_EQ(GameManager::jogadas, 1);

    play.frames(30);
    EXPECT_GT(play.level().runClock(), 0.0f);
    EXPECT_EQ(GameManager::best_float, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(LevelStart, BossLevelStart,
                         testing::Values("BossScene01", "BossScene02", "BossScene03"));

// Uses the same boss fields as the boss tests and changes only the scene name, so it is the name
// that decides whether the mark is used.
TEST(LevelStart, OrdinaryLevelKeepsItsBossValueAndStoresNoMark) {
    GamePlay play;
    play.load(levelScene("Level05", {{"bossChaveLevel", "BossDone"}, {"bossFinishLevel", 3}}));

    EXPECT_EQ(play.level().bossFinishLevel, 3);
    EXPECT_FALSE(play.store().hasKey("BossDone"));
}

TEST(LevelStart, EffectsSourcePlaysAtTheEffectsVolume) {
    GamePlay play;
    // Set before the load, because the level's start is what copies this volume to the source.
    SliderSoundEffectScript::volumeSoundEffect = 0.35f;
    play.load(levelScene("Level05"));

    AudioSource* source = GameManager::gameManagerSound.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source, play.world().findWithTag("GameController")->getComponent<AudioSource>());
    EXPECT_EQ(source->volume, 0.35f);
}

TEST(LevelStart, RemembersWhereTheCharacterStarts) {
    GamePlay play;
    play.load(scene("Level05", {flatGround(-10, 10), character(-4.5f, 2.0f), controls(),
                                levelController({{"nomeChave", kBestKey}, {"nomeJogadas", kAttemptsKey}})}));

    // Holds x, y and z in that order; z is 0 because the character is placed by x and y alone. The
    // values are compared exactly, as no frame has run since the load.
    const std::vector<float>& start = play.level().posicoes_player;
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0], -4.5f);
    EXPECT_EQ(start[1], 2.0f);
    EXPECT_EQ(start[2], 0.0f);
}

} // namespace
} // namespace starhop::gametest
