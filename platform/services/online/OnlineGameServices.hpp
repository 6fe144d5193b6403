#pragma once
// The online game-services backend: the player signs in to a leaderboard server by a token kept on
// the device, the scores waiting in the progress store's queue are sent to it, oldest first, and the
// board of star totals is the server's. Everything else is the local backend's, which it wraps: the
// reported totals still go to the device's own leaderboard, and while the server cannot be reached
// the player plays on against that one, the queue waiting for the server's return.
//
// The server verifies every score by replaying its run, and adds up each player's stars from the
// verified runs; it takes no total from a device. A reported total is therefore the local board's
// alone, and the server's board of totals follows the runs sent.
#include "platform/services/GameServices.hpp"
#include "platform/services/RequestQueue.hpp"
#include "platform/services/online/LeaderboardClient.hpp"
#include "platform/services/online/PlayerToken.hpp"
#include "platform/services/online/RequestWorker.hpp"

#include <chrono>

namespace starhop {

class Store;

namespace online {

struct OnlineSettings {
    ServerAddress server;
    std::string tokenPath;    // the token file, beside the progress file
    std::string totalBoardId; // the leaderboard whose board is the server's star totals
};

class OnlineGameServices final : public GameServices {
public:
    // The store holds the queue of scores; it must outlive every pump().
    OnlineGameServices(OnlineSettings settings, std::unique_ptr<GameServices> local, Store& store);
    // Stops the request under way at once: a score it carried stays queued for the next start.
    ~OnlineGameServices() override;

    void setDebugLogging(bool on) override;
    void authenticate(bool silent, ResultCallback done) override;
    bool isAuthenticated() const override;
    void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    bool takeLeaderboardRequest(std::string& leaderboardId) override;
    std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboardId) const override;
    std::optional<int64_t> localPlayerBest(const std::string& leaderboardId) const override;
    std::string leaderboardServer(const std::string& leaderboardId) const override;
    std::string localPlayerName() const override;
    void pump() override;
    void finishReports(double mostSeconds) override;

private:
    using Clock = std::chrono::steady_clock;

    void startRegistration();
    // notKept: why the token file could not be written, empty when it was.
    void registered(const Registration& registration, const std::string& notKept);
    void sendNextScore();
    void scoreAnswered(const PendingScore& score, const Answer& answer);
    void tokenRejected(const std::string& why);
    void fetchTotals();
    void waitBeforeRetrying(const std::string& why);
    void serverReached();
    bool readyToSend() const;
    void debugLine(const std::string& line) const;

    OnlineSettings settings_;
    std::unique_ptr<GameServices> local_;
    Store& store_;
    LeaderboardClient client_;        // used on the worker only, but stop()
    RequestWorker worker_;            // after the client: it ends first, while the client is still there
    services::RequestQueue requests_; // answers that need no network, delivered at the next pump
    bool debugLogging_ = false;

    std::optional<PlayerToken> token_;
    bool signedIn_ = false; // with the token: scores go only after a sign-in, as on any platform
    // An ordinary sign-in that could not reach the server signs in to the local backend instead, and
    // the registration is tried again in the background until the server answers.
    bool registrationWanted_ = false;
    bool registering_ = false;
    bool signedInLocally_ = false;
    std::vector<ResultCallback> signInsWaiting_;

    long sendingId_ = 0; // the queued score under way; 0 while none
    uint64_t queueAdditionsSeen_ = ~uint64_t(0);
    bool queueMayHoldScores_ = true;

    // After a failure to reach the server, nothing is sent again before this moment; the wait
    // doubles with each failure, up to a few minutes, and starts again at the first answer.
    Clock::time_point retryAt_{};
    std::chrono::seconds retryWait_{0};

    bool fetchingTotals_ = false;
    bool haveServerTotals_ = false;
    std::vector<LeaderboardEntry> serverTotals_;
    std::optional<std::string> leaderboardWanted_; // shown once the server's board has been asked for
    std::optional<std::string> leaderboardRequest_;
};

} // namespace online

// The online backend over the local one, or, when the address is not one the game may send a token
// to, the local one alone with one stderr line saying why.
std::unique_ptr<GameServices> openOnlineGameServices(const std::string& serverAddress,
                                                     const std::string& tokenPath,
                                                     const std::string& totalBoardId,
                                                     std::unique_ptr<GameServices> local, Store& store);

} // namespace starhop
