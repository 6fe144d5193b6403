// Answers reach the scripts the way an online service's do: on a later pump, in the order asked,
// never from inside the request itself.
#include "ServicesTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace starhop {
namespace {

using test_support::ServicesTempFolder;

constexpr const char* kBoard = "starhop_total_stars";

// authenticate only queues the request. The first pump carries it out and calls back, and the
// second finds nothing left to answer.
TEST(Callbacks, ComeOnlyFromPumpAndOnlyOnce) {
    auto services = openInMemoryGameServices();
    int calls = 0;
    services->authenticate(false, [&calls](bool succeeded) {
        EXPECT_TRUE(succeeded);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(services->isAuthenticated()) << "the sign-in completes with its answer";

    services->pump();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(services->isAuthenticated());
    services->pump();
    EXPECT_EQ(calls, 1);
}

TEST(Callbacks, RequestsAreCarriedOutInTheOrderAsked) {
    auto services = openInMemoryGameServices();
    std::vector<std::string> answers;
    // The returned callback copies the label, because the parameter is gone by the time pump calls
    // it, and refers to the shared list that records the order.
    auto note = [&answers](std::string what) {
        return
            [&answers, what](bool succeeded) { answers.push_back(what + (succeeded ? " ok" : " failed")); };
    };
    // All three requests are queued before the pump, and each is judged when its turn comes. This
    // one fails because the sign-in behind it has not run yet, while the report of 7 succeeds
    // although nobody was signed in when it was made.
    services->reportScore(5, kBoard, note("early report"));
    services->authenticate(false, note("sign-in"));
    services->reportScore(7, kBoard, note("report"));
    services->pump();

    EXPECT_EQ(answers, (std::vector<std::string>{"early report failed", "sign-in ok", "report ok"}));
    EXPECT_EQ(services->localPlayerBest(kBoard), 7);
}

// A pump answers only what was queued before it began, so a callback that keeps making requests
// cannot hold it in a loop.
TEST(Callbacks, RequestMadeFromACallbackIsAnsweredOnTheNextPump) {
    auto services = openInMemoryGameServices();
    // Stays empty until answered, which tells a report still waiting from one that failed.
    std::optional<bool> reported;
    services->authenticate(false, [&](bool) {
        services->reportScore(3, kBoard, [&reported](bool succeeded) { reported = succeeded; });
    });
    services->pump();
    EXPECT_FALSE(reported.has_value());
    services->pump();
    EXPECT_EQ(reported, true);
}

// The report is never pumped. Destroying the services still has to store the score, but without
// calling back.
TEST(Callbacks, ScoreReportedJustBeforeQuittingIsStillKept) {
    ServicesTempFolder folder;
    const std::string path = folder.file("progress.db");
    // Declared outside the block so that it outlives the services whose callback refers to it.
    bool called = false;
    {
        auto services = openLocalGameServices(path);
        ASSERT_TRUE(test_support::signInNow(*services, false));
        services->reportScore(12, kBoard, [&called](bool) { called = true; });
    }
    EXPECT_FALSE(called) << "the script that asked is gone";
    // The first services are closed by now, so the 12 can only come from the file, and it is
    // readable before any sign-in.
    auto nextRun = openLocalGameServices(path);
    EXPECT_EQ(nextRun->localPlayerBest(kBoard), 12);
}

// Activating replaces the earlier platform, and destruction clears the active one only if it is
// the platform being destroyed.
TEST(ActivePlatform, IsTheLastOneActivatedWhileItExists) {
    auto first = openInMemoryGameServices();
    auto second = openInMemoryGameServices();
    first->activate();
    EXPECT_EQ(GameServices::active(), first.get());
    second->activate();
    EXPECT_EQ(GameServices::active(), second.get());
    first.reset();
    EXPECT_EQ(GameServices::active(), second.get()) << "destroying another platform changes nothing";
    second.reset();
    EXPECT_EQ(GameServices::active(), nullptr);
}

} // namespace
} // namespace starhop
