#pragma once
// The game-services platform as the game's scripts see it: a signed-in local player, score reports to
// leaderboards and the request to show a leaderboard screen. Requests are answered the way an online
// service answers them: later, on the game thread, from pump(), which the game calls once per frame.
// A script's callback therefore never runs inside the call that asked, whichever backend serves.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

struct LeaderboardEntry {
    std::string playerName;
    int64_t score = 0; // the player's best on that leaderboard
};

class GameServices {
public:
    using ResultCallback = std::function<void(bool succeeded)>;

    GameServices() = default;
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    // Pending requests are carried out, but their callbacks are not called: nobody is left to tell.
    virtual ~GameServices();

    // Makes this platform the game's active social platform, the one active() returns, until another
    // one is activated or this one is destroyed. The menu activates it every time it opens.
    void activate();
    // The active social platform, or nullptr when none has been activated (or it has gone).
    static GameServices* active();

    // When on, every request writes one line to stderr saying what was asked and how it ended.
    virtual void setDebugLogging(bool on) = 0;

    // Signs the local player in. A silent sign-in asks nothing of the player, so it succeeds only for a
    // player who has already signed in on this device once; an ordinary one may ask and create the
    // player. Takes effect, and calls back, at the next pump().
    virtual void authenticate(bool silent, ResultCallback done) = 0;
    virtual bool isAuthenticated() const = 0;

    // Reports a score of the signed-in player; the leaderboard keeps each player's best. Fails when
    // nobody is signed in at the time the report is carried out (the next pump()).
    virtual void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) = 0;

    // Asks the game to open its leaderboard screen for this leaderboard; ignored while signed out,
    // as a real platform shows nothing to a player it does not know. A newer request replaces one
    // the game has not taken yet.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    // Hands over the pending leaderboard-screen request, once: true and the leaderboard's id if there is one.
    virtual bool takeLeaderboardRequest(std::string& leaderboardId) = 0;

    // Every player's best score on a leaderboard, best first (players with equal scores by name).
    virtual std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboardId) const = 0;
    // The local player's best on a leaderboard; nullopt before any score of theirs reached it.
    virtual std::optional<int64_t> localPlayerBest(const std::string& leaderboardId) const = 0;
    // The server that leaderboard() has this leaderboard from just now ("host:port"), or empty when it
    // is the one kept on this device.
    virtual std::string leaderboardServer(const std::string& leaderboardId) const {
        (void)leaderboardId;
        return "";
    }
    // The local player's name, or empty while no player has signed in on this device yet.
    virtual std::string localPlayerName() const = 0;

    // Carries out the requests made so far, in order, and calls their callbacks. Requests made from
    // inside a callback wait for the next pump().
    virtual void pump() = 0;
    // Before the game ends: waits, at most this many seconds, for the reports already under way to be
    // answered, pumping meanwhile. A run that stops right after a completion so still delivers its
    // score when it can; what cannot go now waits for the next start.
    virtual void finishReports(double mostSeconds) {
        (void)mostSeconds;
        pump();
    }
};

// The offline backend. The player profile and the scores live in the SQLite file at databasePath, the
// same file the progress store uses, in tables of their own; open it after the store, which moves an
// unreadable file aside. A file that cannot be used costs one stderr line here, and afterwards every
// sign-in and report fails (callback false) while the file is left exactly as it was. Never nullptr.
std::unique_ptr<GameServices> openLocalGameServices(const std::string& databasePath);
// The same backend over a database that lives only in memory (headless runs, tests).
std::unique_ptr<GameServices> openInMemoryGameServices();

} // namespace starhop
