/*
 * Turns each call into one blocking HTTP request and sorts what comes back, a transport error or a
 * status, into an Answer the caller can act on. A request takes the same path each time: connect()
 * builds a fresh client with the time limits, watched() holds it in current_ while the request
 * runs, and answerTo() judges the result. stop() may come from another thread, so mutex_ covers
 * current_ and stopped_. Once set, stopped_ stays set, and later requests end as Canceled without
 * reaching the network. Replies are parsed without exceptions, and one of the wrong shape counts
 * as TryLater.
 */
#include "platform/services/online/LeaderboardClient.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <random>

namespace starhop::online {
namespace {

using nlohmann::json;

// A server that is there answers a connection at once; one that is not should not hold the queue.
constexpr int kConnectSeconds = 3;
// A score is answered after the server has replayed its run, which takes it about a second.
constexpr int kReadSeconds = 30;
constexpr int kWriteSeconds = 10;
// The server's limit on a device name, in bytes, and the room kept for digits after a taken one.
constexpr std::size_t kLongestName = 40;
// A dash and four digits: a name cut to 35 bytes plus these 5 fills the 40 exactly.
constexpr std::size_t kDigitsRoom = 5;
constexpr int kNamesTried = 4;
// A server's reason is quoted in one log line, no longer than this.
constexpr std::size_t kLongestReason = 200;

// At most `most` bytes, cut where a UTF-8 character starts, with control characters made visible.
std::string showable(const std::string& text, std::size_t most) {
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (shown.size() > most) {
        std::size_t cut = most;
        // shown[cut] is the first byte to be dropped. If it continues a character (10xxxxxx), the
        // cut would split that character, so it moves back to the lead byte: with a limit of 40
        // and a two-byte character at 39 and 40, 39 bytes are kept.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80)
            --cut;
        shown.resize(cut);
    }
    return shown;
}

std::string nameWithDigits(const std::string& name) {
    std::random_device entropy;
    // The sum runs from 1000 to 9999, so there are four digits whatever the random number.
    return showable(name, kLongestName - kDigitsRoom) + "-" + std::to_string(1000 + entropy() % 9000);
}

Answer answerTo(const httplib::Result& result) {
    if (!result)
        return {Outcome::TryLater, "the server was not reached (" + httplib::to_string(result.error()) + ")"};
    const int status = result->status;
    if (status >= 200 && status < 300) return {Outcome::Done, ""};
    const json body = json::parse(result->body, nullptr, false);
    // value() throws on anything but an object, and a body that is not JSON parses to a discarded
    // value, so is_object() must come first.
    const std::string reason = body.is_object() && body.value("error", json()).is_string()
                                   ? showable(body["error"].get<std::string>(), kLongestReason)
                                   : "no reason given";
    const std::string why = "the server answered " + std::to_string(status) + ": " + reason;
    if (status == 401) return {Outcome::Unknown, why};
    // 401 has to be taken out above, or it would end as Refused. A status under 400 that is not
    // 2xx, such as a redirect, says nothing about the request itself, so it is tried again; a 404
    // or 422 falls through to Refused.
    if (status == 408 || status == 429 || status >= 500 || status < 400) return {Outcome::TryLater, why};
    return {Outcome::Refused, why};
}

httplib::Headers signedIn(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

} // namespace

LeaderboardClient::LeaderboardClient(ServerAddress server) : server_(std::move(server)) {}

LeaderboardClient::~LeaderboardClient() = default;

std::unique_ptr<httplib::Client> LeaderboardClient::connect() {
    auto client = std::make_unique<httplib::Client>(server_.text());
    client->set_connection_timeout(kConnectSeconds, 0);
    client->set_read_timeout(kReadSeconds, 0);
    client->set_write_timeout(kWriteSeconds, 0);
    // An https server must prove it is the one named: the token goes nowhere else.
    client->enable_server_certificate_verification(true);
    return client;
}

void LeaderboardClient::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock watched() takes before it starts, so a request that comes later sees it
    // and is not sent.
    stopped_ = true;
    if (current_) current_->stop();
}

httplib::Result LeaderboardClient::watched(httplib::Client& client,
                                           const std::function<httplib::Result(httplib::Client&)>& request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_) return httplib::Result(nullptr, httplib::Error::Canceled);
        current_ = &client;
    }
    // The lock is not held here: stop() would otherwise have to wait for the very request it is
    // meant to end.
    httplib::Result result = request(client);
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller destroys the client after this returns, so stop() must no longer find the
    // pointer.
    current_ = nullptr;
    return result;
}

Registration LeaderboardClient::registerDevice(const std::string& name) {
    Registration registration;
    std::string tried = showable(name.empty() ? "Player" : name, kLongestName);
    for (int attempt = 0; attempt < kNamesTried; ++attempt) {
        auto client = connect();
        const std::string body =
            json{{"device_name", tried}}.dump(-1, ' ', false, json::error_handler_t::replace);
        const httplib::Result result = watched(
            *client, [&](httplib::Client& c) { return c.Post("/v1/players", body, "application/json"); });
        registration.answer = answerTo(result);
        // Looked at before the outcome, since answerTo() calls a 409 Refused. The digits go after
        // the name given, not after the last one tried, so they do not pile up.
        if (result && result->status == 409) {
            tried = nameWithDigits(name);
            continue;
        }
        if (registration.answer.outcome != Outcome::Done) return registration;
        const json reply = json::parse(result->body, nullptr, false);
        // The conversions below throw on a wrong type, so both fields are checked first.
        if (!reply.is_object() || !reply.value("token", json()).is_string() ||
            !reply.value("device_name", json()).is_string()) {
            registration.answer = {Outcome::TryLater,
                                   "the server's answer to the sign-in is not one it gives"};
            return registration;
        }
        // The name kept is the one in the server's reply, and the server's address goes with the
        // token so that a later start can tell whose it is.
        registration.token = {server_.text(), reply["device_name"], reply["token"]};
        return registration;
    }
    registration.answer = {Outcome::Refused, "every name tried is taken on the server"};
    return registration;
}

Answer LeaderboardClient::submit(const std::string& token, const PendingScore& score) {
    auto client = connect();
    const std::string body =
        json{{"level", score.level}, {"time", score.time}, {"run", score.run}, {"seed", score.seed}}.dump(
            -1, ' ', false, json::error_handler_t::replace);
    // A reply lost on the way is TryLater as well, even if the server took the run, so the same
    // run can be sent twice.
    return answerTo(watched(*client, [&](httplib::Client& c) {
        return c.Post("/v1/scores", signedIn(token), body, "application/json");
    }));
}

Totals LeaderboardClient::totals(int count) {
    auto client = connect();
    const std::string path = "/v1/stars?per_page=" + std::to_string(count);
    const httplib::Result result = watched(*client, [&](httplib::Client& c) { return c.Get(path.c_str()); });
    Totals totals;
    totals.answer = answerTo(result);
    if (totals.answer.outcome != Outcome::Done) return totals;
    const json reply = json::parse(result->body, nullptr, false);
    const json players = reply.is_object() ? reply.value("players", json()) : json();
    if (!players.is_array()) {
        totals.answer = {Outcome::TryLater, "the server's board is not one it gives"};
        return totals;
    }
    for (const json& player : players) {
        // A malformed row is passed over and the rest keep the server's order; one bad row does
        // not cost the whole board.
        if (!player.is_object() || !player.value("device_name", json()).is_string() ||
            !player.value("stars", json()).is_number_integer())
            continue;
        totals.entries.push_back({player["device_name"].get<std::string>(), player["stars"].get<int64_t>()});
    }
    return totals;
}

} // namespace starhop::online
