/*
 * authenticate and reportScore answer through their callbacks when pump runs, while the other
 * calls act or answer at once. The owner has to keep calling pump: until then isAuthenticated does
 * not change and reported scores stay unsaved, unless the destructor carries them out.
 */
#pragma once
// The offline game-services backend: one local player, leaderboards kept on this device.
#include "platform/services/GameServices.hpp"
#include "platform/services/RequestQueue.hpp"
#include "platform/services/ScoreDatabase.hpp"

namespace starhop::services {

class LocalGameServices final : public GameServices {
public:
    // Without a database every sign-in and report fails, and the leaderboards read as empty.
    explicit LocalGameServices(std::unique_ptr<ScoreDatabase> database);
    ~LocalGameServices() override;

    void setDebugLogging(bool on) override { debugLogging_ = on; }
    void authenticate(bool silent, ResultCallback done) override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    bool takeLeaderboardRequest(std::string& leaderboardId) override;
    std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboardId) const override;
    std::optional<int64_t> localPlayerBest(const std::string& leaderboardId) const override;
    std::string localPlayerName() const override;
    void pump() override { requests_.deliver(); }

private:
    bool signIn(bool silent);
    bool storeScore(int64_t score, const std::string& leaderboardId);
    void debugLine(const std::string& line) const;

    std::unique_ptr<ScoreDatabase> database_;
    RequestQueue requests_;
    // Set by signIn and not cleared afterwards; storeScore and showLeaderboard refuse while it is
    // false.
    bool signedIn_ = false;
    bool debugLogging_ = false;
    // Empty means nothing was requested, which keeps a request with an empty id distinct from
    // none.
    std::optional<std::string> leaderboardRequest_;
};

} // namespace starhop::services
