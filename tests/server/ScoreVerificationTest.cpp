// A score counts only when the engine, replaying its record with its seed on the server's copy of
// the level, reaches the goal at the claimed time; everything else is refused and nothing is kept.
#include "ServerFixture.hpp"

namespace starhop::server_test {
namespace {

// The time comes from the engine playing the same record headless, so the honest claim agrees with
// the replay without a time written into the test.
TEST_F(ServerTest, ARecordedRunCountsAndAFasterClaimOfTheSameRecordIsRefused) {
    startServer();
    const std::string token = registerPlayer("pocket-rocket");
    const double time = recordedTime("Level01");
    Reply accepted = post("/v1/scores", score("Level01", time, recordedRun("Level01")), token);
    ASSERT_EQ(accepted.status, 201) << accepted.body.dump();
    EXPECT_EQ(accepted.body["stars"], 3);
    EXPECT_TRUE(accepted.body["best"]);

    Reply board = get("/v1/levels/Level01/scores");
    ASSERT_EQ(board.status, 200);
    ASSERT_EQ(board.body["scores"].size(), 1u);
    EXPECT_EQ(board.body["scores"][0]["device_name"], "pocket-rocket");
    EXPECT_NEAR(board.body["scores"][0]["time"].get<double>(), time, 1e-9);

    Reply forged = post("/v1/scores", score("Level01", time - 0.5, recordedRun("Level01")), token);
    EXPECT_EQ(forged.status, 422) << forged.body.dump();
    EXPECT_NE(forged.body["error"].get<std::string>().find("not at the claimed"), std::string::npos);
    // One frame is 1/60 s, about 0.017 s, so the tolerance between claim and replay has to be
    // smaller than that.
    Reply oneFrameEarly = post("/v1/scores", score("Level01", time - 1.0 / 60.0, recordedRun("Level01")), token);
    EXPECT_EQ(oneFrameEarly.status, 422) << "a claim one frame faster than the replay";
    // Compared exactly with the board read earlier: the two refused claims must not have changed
    // the stored time.
    EXPECT_EQ(get("/v1/levels/Level01/scores").body["scores"][0]["time"], board.body["scores"][0]["time"]);
}

struct Refusal {
    const char* what;
    std::string body;
    int status;
};

// GoogleTest finds this by its name and the argument's namespace. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

// The parameter comes from WithParamInterface because ServerTest is already a testing::Test;
// TestWithParam would bring in a second one.
class Refusals : public ServerTest, public testing::WithParamInterface<Refusal> {};

// Each case checks three things: the status, an "error" field in the reply and an empty scores
// table.
TEST_P(Refusals, AreAnsweredWithTheirStatusAndKeepNothing) {
    startServer();
    const std::string token = registerPlayer("tester");
    Reply reply = post("/v1/scores", GetParam().body, token);
    EXPECT_EQ(reply.status, GetParam().status) << GetParam().what << ": " << reply.body.dump();
    EXPECT_TRUE(reply.body.contains("error")) << GetParam().what;
    EXPECT_EQ(storedScores(), 0) << GetParam().what;
}

// Gives the first lines without the newline that ends the last: "a\nb\nc" with 2 finds newlines at
// 1 and 3 and returns "a\nb". With too few newlines the position becomes npos and the whole text
// comes back. The search starts at index 1, so a newline opening the text is not counted.
std::string firstLines(const std::string& text, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i) at = text.find('\n', at + 1);
    return text.substr(0, at);
}

// The bodies are built before any test runs, when no server or fixture exists, so they use a fixed
// time and the free functions only. 400 answers a body that cannot be read as a score, 404 an
// unknown level, 422 a run that does not bear out the claim, and 413 a body over the fixture's
// limit of 65536 bytes, here passed by 70000. Tests are named by index because the descriptions
// contain spaces.
INSTANTIATE_TEST_SUITE_P(
    BadSubmissions, Refusals,
    testing::Values(
        Refusal{"a record that stops before the goal", score("Level01", 10.75, firstLines(recordedRun("Level01"), 6)), 422},
        Refusal{"another level's record", score("Level01", 10.75, recordedRun("Level02")), 422},
        Refusal{"a level that takes no scores", score("Level99", 10.75, recordedRun("Level01")), 404},
        Refusal{"a path for a level", score("../scenes/Level01", 10.75, recordedRun("Level01")), 404},
        Refusal{"a record that is not a run", score("Level01", 10.75, "1 teleport 5\n"), 422},
        Refusal{"a record at another frame time", score("Level01", 10.75, "dt 0.5\n" + recordedRun("Level01")), 422},
        Refusal{"a truncated body", score("Level01", 10.75, recordedRun("Level01")).substr(0, 40), 400},
        Refusal{"a body missing the seed", R"({"level": "Level01", "time": 10.75, "run": "1 jump\n"})", 400},
        Refusal{"a seed out of range", score("Level01", 10.75, "1 jump\n", -4), 400},
        Refusal{"a body larger than any record", score("Level01", 10.75, std::string(70000, '#')), 413}),
    [](const testing::TestParamInfo<Refusal>& info) { return "case" + std::to_string(info.index); });

// The allowance is three a minute. Three empty scores, each refused with 400, still use it up, so
// the fourth gets 429 although it is a complete submission.
TEST_F(ServerTest, AFloodFromOneTokenIsRefusedBeforeAnyReplay) {
    startServer(3);
    const std::string token = registerPlayer("flooder");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(post("/v1/scores", "{}", token).status, 400) << "submission " << i + 1;
    Reply flood = post("/v1/scores", score("Level01", 10.75, recordedRun("Level01")), token);
    EXPECT_EQ(flood.status, 429) << flood.body.dump();
    EXPECT_EQ(storedScores(), 0);
    // A new player's token gets 400 and not 429, which shows the count is kept per player and not
    // for the whole server.
    const std::string other = registerPlayer("patient");
    EXPECT_EQ(post("/v1/scores", "{}", other).status, 400) << "another player keeps their own allowance";
}

} // namespace
} // namespace starhop::server_test
