// What a player hears on the way through Level01, as the headless report lists it: the music from
// the first frame, every jump and landing, the goal, the fanfare and the star chime, in that order.
#include "RunBinary.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace starhop::test {
namespace {

using nlohmann::json;

std::vector<std::string> soundsOfTheRecordedRun() {
    const BinaryRun run =
        runStarhop("--headless --scene Level01 --frames 900 --input " STARHOP_ASSETS_DIR "/runs/Level01.txt");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const json report = json::parse(run.out);
    std::vector<std::string> clips;
    for (const json& event : report["events"])
        if (event["type"] == "sound") clips.push_back(event["clip"]);
    return clips;
}

int countOf(const std::vector<std::string>& clips, const std::string& clip) {
    return int(std::count(clips.begin(), clips.end(), clip));
}

TEST(LevelSounds, Level01SoundsLikeAGame) {
    const std::vector<std::string> clips = soundsOfTheRecordedRun();
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front(), "music_group1");
    // The run's jumps from the ground, its jumps in the air and off the climbing wall.
    EXPECT_EQ(countOf(clips, "jump"), 4);
    EXPECT_EQ(countOf(clips, "air_jump"), 3);
    EXPECT_EQ(countOf(clips, "wall_jump"), 2);
    EXPECT_GE(countOf(clips, "land"), 4);
    EXPECT_EQ(countOf(clips, "dead"), 0);
    const auto goal = std::find(clips.begin(), clips.end(), "portal");
    ASSERT_NE(goal, clips.end());
    EXPECT_EQ(std::vector<std::string>(goal, clips.end()),
              (std::vector<std::string>{"portal", "fanfare", "star_3"}));
}

} // namespace
} // namespace starhop::test
