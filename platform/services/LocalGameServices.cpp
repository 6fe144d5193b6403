/*
 * Carries out sign-ins, score reports and leaderboard reads against a score database on this
 * device. authenticate and reportScore only queue a closure; signIn or storeScore runs when the
 * queue is delivered, in the order asked, so a report queued behind a successful sign-in already
 * finds signedIn_ set. Reads go straight to the database and do not see a score that is still
 * queued. A null database is a normal state here, and each method that uses the database checks
 * for it.
 */
#include "platform/services/LocalGameServices.hpp"

#include "platform/services/DeviceName.hpp"

#include <iostream>

namespace starhop::services {
namespace {

constexpr const char* kLogPrefix = "Game services: ";

} // namespace

LocalGameServices::LocalGameServices(std::unique_ptr<ScoreDatabase> database)
    : database_(std::move(database)) {}

// The queue is drained in the destructor body, while the members still exist: the queued closures
// hold this and use database_ and signedIn_.
LocalGameServices::~LocalGameServices() {
    // A score reported in the last frame before quitting still counts.
    requests_.finishSilently();
}

void LocalGameServices::authenticate(bool silent, ResultCallback done) {
    requests_.add([this, silent] { return signIn(silent); }, std::move(done));
}

void LocalGameServices::reportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) {
    // The id is captured by value because the closure runs after the caller's string may be gone.
    requests_.add([this, score, leaderboardId] { return storeScore(score, leaderboardId); }, std::move(done));
}

bool LocalGameServices::signIn(bool silent) {
    const char* kind = silent ? "silent sign-in" : "sign-in";
    if (!database_) {
        debugLine(std::string(kind) + " failed: the score database cannot be used");
        return false;
    }
    // A profile from an earlier run is enough for either kind of sign-in; only an ordinary one may
    // create it.
    if (!database_->playerName()) {
        if (silent) {
            debugLine("silent sign-in failed: no player has signed in on this device yet");
            return false;
        }
        std::string error;
        // On success createPlayer has read the stored row back, which fills the playerName()
        // dereferenced below.
        if (!database_->createPlayer(deviceName(), error)) {
            debugLine("sign-in failed: could not save the player profile (" + error + ")");
            return false;
        }
    }
    signedIn_ = true;
    debugLine(std::string(kind) + " succeeded as " + *database_->playerName());
    return true;
}

bool LocalGameServices::storeScore(int64_t score, const std::string& leaderboardId) {
    const std::string what = "score " + std::to_string(score) + " for leaderboard " + leaderboardId;
    if (!database_) {
        debugLine(what + " failed: the score database cannot be used");
        return false;
    }
    if (!signedIn_) {
        debugLine(what + " refused: nobody is signed in");
        return false;
    }
    std::string error;
    // signedIn_ implies a player name, so the dereference holds. A score below the stored best
    // also succeeds: 900 against 1200 leaves 1200 and returns true.
    if (!database_->keepBest(leaderboardId, *database_->playerName(), score, error)) {
        debugLine(what + " failed: " + error);
        return false;
    }
    debugLine(what + " reported");
    return true;
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (!signedIn_) {
        debugLine("leaderboard " + leaderboardId + " not shown: nobody is signed in");
        return;
    }
    // Only one request is remembered; a second one before takeLeaderboardRequest replaces the
    // first.
    leaderboardRequest_ = leaderboardId;
    debugLine("leaderboard " + leaderboardId + " requested");
}

bool LocalGameServices::takeLeaderboardRequest(std::string& leaderboardId) {
    if (!leaderboardRequest_) return false;
    leaderboardId = std::move(*leaderboardRequest_);
    // Moving the string out leaves the optional engaged, so without this reset the same request
    // would be taken again.
    leaderboardRequest_.reset();
    return true;
}

std::vector<LeaderboardEntry> LocalGameServices::leaderboard(const std::string& leaderboardId) const {
    return database_ ? database_->entries(leaderboardId) : std::vector<LeaderboardEntry>{};
}

std::optional<int64_t> LocalGameServices::localPlayerBest(const std::string& leaderboardId) const {
    // Needs a profile but no sign-in, so a best from an earlier run can be read before
    // authenticate.
    if (!database_ || !database_->playerName()) return std::nullopt;
    return database_->best(leaderboardId, *database_->playerName());
}

std::string LocalGameServices::localPlayerName() const {
    return database_ && database_->playerName() ? *database_->playerName() : "";
}

void LocalGameServices::debugLine(const std::string& line) const {
    if (debugLogging_) std::cerr << kLogPrefix << line << '\n';
}

} // namespace starhop::services

namespace starhop {

std::unique_ptr<GameServices> openLocalGameServices(const std::string& databasePath) {
    std::string error;
    std::unique_ptr<services::ScoreDatabase> database = services::ScoreDatabase::open(databasePath, error);
    if (!database)
        std::cerr << services::kLogPrefix << "cannot keep scores in " << databasePath << " (" << error
                  << "); sign-in and score reports will fail this run.\n";
    return std::make_unique<services::LocalGameServices>(std::move(database));
}

std::unique_ptr<GameServices> openInMemoryGameServices() {
    // SQLite keeps this database in memory, separate for each call and gone once its connection
    // closes.
    return openLocalGameServices(":memory:");
}

} // namespace starhop
