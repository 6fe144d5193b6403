// A script starting a sequence by a name it never defined has a mistake in its code: with the debug
// build's setting the frame stops with the reason; otherwise the reason is said once on stderr and
// the script goes on, its real sequences still starting.
#include "CoreWorld.hpp"

#include <stdexcept>

namespace starhop::core_test {
namespace {

using nlohmann::json;

class UnknownSequence : public CoreWorld {
protected:
    void play(bool stop) {
        WorldSettings settings{assets.dir(), 1.0 / 60};
        settings.stopOnUnknownSequence = stop;
        startWorld(settings);
        load({{"objects",
               {{{"name", "Lamp"}, {"components", {{{"type", "SequenceProbe"}}}}},
                {{"name", "Caller"}, {"components", {{{"type", "ScriptedProbe"}}}}}}}});
        component<ScriptedProbe>("Caller").onUpdate = [this](World&) {
            component<SequenceProbe>("Lamp").startSequence("blnik");
            component<SequenceProbe>("Lamp").startSequence("blink");
        };
    }
};

TEST_F(UnknownSequence, StopsTheFrameWithTheReasonWhenSetToStop) {
    play(true);
    try {
        frames(1);
        FAIL() << "the misspelt name went unnoticed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "object \"Lamp\": SequenceProbe has no sequence \"blnik\"");
    }
}

TEST_F(UnknownSequence, IsSaidOnceAndSkippedOtherwise) {
    play(false);
    testing::internal::CaptureStderr();
    frames(3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "starhop: object \"Lamp\": SequenceProbe has no sequence \"blnik\"; it is not started\n");
    EXPECT_EQ(Journal::count("Lamp", "blink begins"), 3) << "the defined sequence still starts";
}

} // namespace
} // namespace starhop::core_test
