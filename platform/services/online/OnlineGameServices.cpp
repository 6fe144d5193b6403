/*
 * Runs the sign-in, the sending of scores and the board of totals against the server without
 * holding up the game. A network call is posted to worker_, and the function it returns comes back
 * through deliver() in pump(), where the members change; a posted task itself uses just client_,
 * settings_ and its captured copies. registering_, fetchingTotals_ and sendingId_ keep one request
 * of each kind under way at a time. Sign-in and scores share retryAt_, so a failure of one also
 * delays the other. Without regular pump() calls no answer arrives and no score leaves.
 */
#include "platform/services/online/OnlineGameServices.hpp"

#include "platform/services/DeviceName.hpp"
#include "platform/services/ScoreQueue.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <thread>

namespace starhop {
namespace online {
namespace {

constexpr const char* kLogPrefix = "Game services: ";
// The leaderboard screen lists the first players of the server's board of totals.
constexpr int kBoardRows = 100;
// After the server could not be reached: the first wait, and the longest.
constexpr std::chrono::seconds kFirstRetryWait{2};
constexpr std::chrono::seconds kLongestRetryWait{300};
// finishReports() looks again this often while a request is under way.
constexpr std::chrono::milliseconds kFinishPoll{5};

// Three decimals, rounded: 12.3456 gives "12.346 s".
std::string timeText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

} // namespace

OnlineGameServices::OnlineGameServices(OnlineSettings settings, std::unique_ptr<GameServices> local,
                                       Store& store)
    : settings_(std::move(settings)), local_(std::move(local)), store_(store), client_(settings_.server) {
    // Holding a token is not yet being signed in: signedIn_ stays false until authenticate(), so
    // no score goes out before it.
    token_ = readPlayerToken(settings_.tokenPath);
    // A token names a player of the server that gave it; another server would refuse it.
    if (token_ && token_->server != settings_.server.text()) token_.reset();
}

OnlineGameServices::~OnlineGameServices() {
    // Comes before the members are destroyed, so that ending the worker does not wait out a read
    // timeout of up to 30 seconds.
    client_.stop();
}

void OnlineGameServices::setDebugLogging(bool on) {
    debugLogging_ = on;
    local_->setDebugLogging(on);
}

// With a token, or when silent, the answer needs no network and comes at the next pump. An
// ordinary sign-in without a token registers the device, and done waits for that. In neither case
// is done called from inside this method.
void OnlineGameServices::authenticate(bool silent, ResultCallback done) {
    // The device's own profile comes along, for its leaderboard; a player known to the server has
    // signed in here before, so the profile may be made without asking.
    local_->authenticate(silent && !token_, {});
    if (token_ || silent) {
        requests_.add(
            [this, silent] {
                // Success here means that a token is held, not that the server still accepts it; a
                // token it no longer knows shows up as a 401 when a score is sent.
                signedIn_ = token_.has_value();
                if (token_)
                    debugLine(std::string(silent ? "silent sign-in" : "sign-in") + " succeeded as " +
                              token_->deviceName + " on " + settings_.server.text());
                else
                    debugLine("silent sign-in failed: this device has not signed in to " +
                              settings_.server.text());
                return token_.has_value();
            },
            std::move(done));
        return;
    }
    // Sign-ins asked for while a registration is under way wait together and share its answer.
    if (done) signInsWaiting_.push_back(std::move(done));
    // Stays set when the server is not reached, which is what makes pump() try again. This first
    // attempt does not look at retryAt_: a sign-in the player asks for goes out at once.
    registrationWanted_ = true;
    startRegistration();
}

bool OnlineGameServices::isAuthenticated() const {
    return (signedIn_ && token_) || (signedInLocally_ && local_->isAuthenticated());
}

void OnlineGameServices::startRegistration() {
    if (registering_) return;
    registering_ = true;
    const std::string name = deviceName();
    worker_.post([this, name] {
        Registration registration = client_.registerDevice(name);
        // Kept here, off the game thread: the file is synced to the disk before it takes its place.
        // A file that cannot be written says why in notKept.
        std::string notKept;
        // Written before the result is handed over, so a game that ends before its next pump still
        // finds the token at the next start.
        if (registration.answer.outcome == Outcome::Done)
            writePlayerToken(settings_.tokenPath, registration.token, notKept);
        return [this, registration, notKept] { registered(registration, notKept); };
    });
}

void OnlineGameServices::registered(const Registration& registration, const std::string& notKept) {
    registering_ = false;
    std::vector<ResultCallback> waiting;
    // A callback may call authenticate() again, which adds to signInsWaiting_; the swap keeps the
    // list being walked unchanged and leaves the new sign-in for the next answer.
    waiting.swap(signInsWaiting_);
    bool signedIn = false;
    switch (registration.answer.outcome) {
    case Outcome::Done: {
        serverReached();
        registrationWanted_ = false;
        signedInLocally_ = false;
        token_ = registration.token;
        signedIn_ = true;
        if (!notKept.empty())
            std::cerr << kLogPrefix << "cannot keep the sign-in in " << settings_.tokenPath << " (" << notKept
                      << "); this device registers again at its next start.\n";
        debugLine("sign-in succeeded as " + token_->deviceName + ", registered on " +
                  settings_.server.text());
        signedIn = true;
        break;
    }
    // The registration is no longer wanted, so pump() does not repeat it; only another ordinary
    // sign-in does.
    case Outcome::Refused:
        registrationWanted_ = false;
        debugLine("sign-in refused by " + settings_.server.text() + ": " + registration.answer.why);
        break;
    case Outcome::Unknown:
    case Outcome::TryLater:
        waitBeforeRetrying("sign-in: " + registration.answer.why);
        // Offline, the player plays on against the device's own leaderboard.
        signedInLocally_ = local_->isAuthenticated();
        signedIn = signedInLocally_;
        if (signedIn) debugLine("signed in on this device until " + settings_.server.text() + " answers");
        break;
    }
    // Called last, when isAuthenticated() already agrees with what they are told. After a
    // background retry the list can be empty: those callers had their answer at the first failure.
    for (ResultCallback& done : waiting)
        if (done) done(signedIn);
}

void OnlineGameServices::reportScore(int64_t score, const std::string& leaderboardId, ResultCallback done) {
    local_->reportScore(score, leaderboardId, std::move(done));
}

void OnlineGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (leaderboardId != settings_.totalBoardId) return local_->showLeaderboard(leaderboardId);
    if (!isAuthenticated()) {
        debugLine("leaderboard " + leaderboardId + " not shown: nobody is signed in");
        return;
    }
    // Noted even if a fetch is already under way: that fetch then opens the board when it ends,
    // and no second one is sent.
    leaderboardWanted_ = leaderboardId;
    fetchTotals();
}

void OnlineGameServices::fetchTotals() {
    if (fetchingTotals_) return;
    fetchingTotals_ = true;
    // A failure here does not call waitBeforeRetrying(), so a board that cannot be fetched does
    // not delay the scores.
    worker_.post([this] {
        Totals totals = client_.totals(kBoardRows);
        return [this, totals] {
            fetchingTotals_ = false;
            // A failed fetch turns this off again. The old rows stay in serverTotals_, but the
            // getters check this flag first and go back to the device's board.
            haveServerTotals_ = totals.answer.outcome == Outcome::Done;
            if (haveServerTotals_) {
                serverReached();
                serverTotals_ = totals.entries;
                debugLine("leaderboard of star totals fetched from " + settings_.server.text());
            } else {
                debugLine("leaderboard of star totals: " + totals.answer.why + "; the device's own is shown");
            }
            // The board is asked for after a failure too, with the device's rows. Moving out of an
            // optional leaves it engaged, hence the reset below.
            if (leaderboardWanted_) leaderboardRequest_ = std::move(leaderboardWanted_);
            leaderboardWanted_.reset();
        };
    });
}

bool OnlineGameServices::takeLeaderboardRequest(std::string& leaderboardId) {
    // A waiting request for the server's board goes first; the local backend is asked when there
    // is none. Each request is handed out once.
    if (!leaderboardRequest_) return local_->takeLeaderboardRequest(leaderboardId);
    leaderboardId = std::move(*leaderboardRequest_);
    leaderboardRequest_.reset();
    return true;
}

std::vector<LeaderboardEntry> OnlineGameServices::leaderboard(const std::string& leaderboardId) const {
    if (leaderboardId == settings_.totalBoardId && haveServerTotals_) return serverTotals_;
    return local_->leaderboard(leaderboardId);
}

std::optional<int64_t> OnlineGameServices::localPlayerBest(const std::string& leaderboardId) const {
    // Rows carry no id, so the player is found by the name the server registered. Only the first
    // 100 rows are fetched: a player in place 140 is not among them and gets the device's own
    // best.
    if (leaderboardId == settings_.totalBoardId && haveServerTotals_ && signedIn_ && token_) {
        const auto own =
            std::find_if(serverTotals_.begin(), serverTotals_.end(),
                         [this](const LeaderboardEntry& e) { return e.playerName == token_->deviceName; });
        if (own != serverTotals_.end()) return own->score;
    }
    return local_->localPlayerBest(leaderboardId);
}

std::string OnlineGameServices::leaderboardServer(const std::string& leaderboardId) const {
    // An empty string tells the caller that the rows shown are the device's own.
    if (leaderboardId != settings_.totalBoardId || !haveServerTotals_) return "";
    return settings_.server.host + ":" + std::to_string(settings_.server.port);
}

std::string OnlineGameServices::localPlayerName() const {
    return token_ ? token_->deviceName : local_->localPlayerName();
}

void OnlineGameServices::pump() {
    // The order matters: the local backend goes first because registered() asks it whether it is
    // signed in, and sending goes last so that a score answered in this pump frees sendingId_ for
    // the next one at once.
    local_->pump();
    requests_.deliver();
    worker_.deliver();
    if (registrationWanted_ && !token_ && !registering_ && Clock::now() >= retryAt_) startRegistration();
    sendNextScore();
}

void OnlineGameServices::finishReports(double mostSeconds) {
    // A negative time counts as zero, and since pump() comes before the check, even zero gives one
    // pass.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(0.0, mostSeconds)));
    for (;;) {
        pump();
        // After a failed send retryAt_ lies ahead, so readyToSend() is false and this returns
        // early instead of sitting out the wait.
        if ((!worker_.busy() && !readyToSend()) || Clock::now() >= deadline) return;
        std::this_thread::sleep_for(kFinishPoll);
    }
}

// Runs at each pump, so it decides without reading the store: the queue is worth a look if it may
// still hold scores or if the count of additions has moved since the last look.
bool OnlineGameServices::readyToSend() const {
    return signedIn_ && token_ && sendingId_ == 0 && Clock::now() >= retryAt_ &&
           (queueMayHoldScores_ || scoreQueueAdditions() != queueAdditionsSeen_);
}

void OnlineGameServices::sendNextScore() {
    if (!readyToSend()) return;
    // Taken before the queue is read: a score added in between then causes one more look. Taken
    // afterwards, it would count as seen and could be left waiting.
    queueAdditionsSeen_ = scoreQueueAdditions();
    const std::vector<PendingScore> waiting = pendingScores(store_);
    queueMayHoldScores_ = !waiting.empty();
    if (waiting.empty()) return;
    const PendingScore score = waiting.front();
    // 0 stands for none, so a queued score's id must not be 0.
    sendingId_ = score.id;
    // The token is copied into the task, because token_ belongs to the game thread and may be
    // reset there.
    worker_.post([this, score, token = token_->token] {
        Answer answer = client_.submit(token, score);
        return [this, score, answer] { scoreAnswered(score, answer); };
    });
}

void OnlineGameServices::scoreAnswered(const PendingScore& score, const Answer& answer) {
    // Cleared whatever the outcome, or no further score would ever be sent. The score itself is
    // still in the store: Done and Refused remove it, Unknown and TryLater leave it for another
    // attempt.
    sendingId_ = 0;
    const std::string what = "the run of " + score.level + " in " + timeText(score.time);
    switch (answer.outcome) {
    case Outcome::Done:
        serverReached();
        removePendingScore(store_, score.id);
        // Makes the next pass read the queue again; finding it empty is what turns this off.
        queueMayHoldScores_ = true;
        debugLine(what + " reached " + settings_.server.text());
        break;
    case Outcome::Refused:
        // The server will never take it: kept, it would hold every later score up.
        serverReached();
        removePendingScore(store_, score.id);
        queueMayHoldScores_ = true;
        std::cerr << kLogPrefix << settings_.server.text() << " refused " << what << " (" << answer.why
                  << "); it is not sent again.\n";
        break;
    case Outcome::Unknown:
        tokenRejected(answer.why);
        break;
    case Outcome::TryLater:
        waitBeforeRetrying(what + ": " + answer.why);
        break;
    }
}

// registrationWanted_ is left alone, so pump() does not register by itself. Until the next
// ordinary sign-in, readyToSend() is false and the queue is kept.
void OnlineGameServices::tokenRejected(const std::string& why) {
    serverReached();
    std::cerr << kLogPrefix << settings_.server.text() << " no longer knows this device's sign-in (" << why
              << "); the next sign-in registers it again, and the waiting scores go then.\n";
    // Otherwise the next start would load the same token and be turned away again.
    forgetPlayerToken(settings_.tokenPath);
    token_.reset();
    signedIn_ = false;
    signedInLocally_ = false;
}

void OnlineGameServices::waitBeforeRetrying(const std::string& why) {
    // The clamp lifts the first wait from 0 to 2 s; then come 4, 8 and so on to 256, and 512 is
    // cut to 300.
    retryWait_ = std::clamp(retryWait_ * 2, kFirstRetryWait, kLongestRetryWait);
    retryAt_ = Clock::now() + retryWait_;
    debugLine(why + "; trying again in " + std::to_string(retryWait_.count()) + " s");
}

void OnlineGameServices::serverReached() {
    retryWait_ = std::chrono::seconds{0};
    // The clock's epoch, a moment already past, so the next pump may send straight away.
    retryAt_ = {};
}

void OnlineGameServices::debugLine(const std::string& line) const {
    if (debugLogging_) std::cerr << kLogPrefix << line << '\n';
}

} // namespace online

namespace {
// The address goes to a terminal: its control characters must not reach it.
std::string printable(const std::string& text) {
    std::string shown = text;
    // isprint() is undefined for negative values, which a plain char above 0x7f can be, hence the
    // cast.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !std::isprint(static_cast<unsigned char>(c)); }, '?');
    return shown;
}
} // namespace

std::unique_ptr<GameServices> openOnlineGameServices(const std::string& serverAddress,
                                                     const std::string& tokenPath,
                                                     const std::string& totalBoardId,
                                                     std::unique_ptr<GameServices> local, Store& store) {
    std::string why;
    std::optional<online::ServerAddress> server = online::readServerAddress(serverAddress, why);
    if (!server) {
        std::cerr << online::kLogPrefix << "the leaderboard server \"" << printable(serverAddress)
                  << "\" is not used (" << why << "); the leaderboards stay on this device.\n";
        return local;
    }
    // The constructor reads the token file at once, but nothing goes to the server before a
    // sign-in.
    return std::make_unique<online::OnlineGameServices>(
        online::OnlineSettings{*server, tokenPath, totalBoardId}, std::move(local), store);
}

} // namespace starhop
