// The recorded finish of Level01 played by the game binary, on past the goal until the stars are in:
// the run's three stars reach the saved progress (count, record and total) and the game's shared
// star state, and the first completion stores its time as the level's best.
#include "tests/app/RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace starhop::test {
namespace {

using nlohmann::json;

TEST(LevelOneFinish, StoresItsStarsAndTheTotal) {
    // The recorded run reaches the goal after about 650 frames; the stars come 3.5 s later.
    BinaryRun run = runStarhop(std::string("--headless --scene Level01 --frames 950 --input ") +
                               STARHOP_ASSETS_DIR "/runs/Level01.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json r = json::parse(run.out);
    const json& store = r["store"];

    EXPECT_EQ(store["Level01StarsCount"], 3);
    EXPECT_EQ(store["Level01Stars"], 2) << "three stars are kept as record 2";
    EXPECT_EQ(store["StarsTextMenu"], 3) << "a first completion adds its stars to the total";
    EXPECT_EQ(store["Level01Jogadas"], 1) << "a finished first attempt keeps its count";
    EXPECT_EQ(store["Level01Best"], r["statics"]["GameManager.best_float"]);
    EXPECT_EQ(r["statics"]["MainMenuScript.starsValue"], 3);
    EXPECT_EQ(r["statics"]["MainMenuScript.levelStars"][0], 2);
}

} // namespace
} // namespace starhop::test
