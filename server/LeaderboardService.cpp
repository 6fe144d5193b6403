/*
 * Answers each API request by checking the caller and the input first, then running one SQL
 * transaction on the calling thread's own connection and replying in JSON. The helpers that can
 * refuse (jsonBody, signedIn, paging) write the error response themselves and return nullopt, so a
 * handler just returns when it gets nothing. A score also passes the rate limiter and the run
 * verifier before it is stored, and what is stored is the verifier's time and stars. Exceptions
 * from a handler end in the wrapper that install() puts around it.
 */
#include "server/LeaderboardService.hpp"

#include "server/Tokens.hpp"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace starhop::server {

namespace {
using nlohmann::json;

struct Player {
    long id = 0;
    std::string deviceName;
};

void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& response, int status, const std::string& why) { reply(response, status, {{"error", why}}); }

// Text that does not parse and valid JSON of another kind, such as [1], both end in the same 400.
// Callers can therefore use find() on the result knowing it is an object.
std::optional<json> jsonBody(const httplib::Request& request, httplib::Response& response) {
    try {
        json body = json::parse(request.body);
        if (body.is_object()) return body;
    } catch (const json::exception&) {
    }
    refuse(response, 400, "the body is not a JSON object");
    return std::nullopt;
}

// A device name a leaderboard can show: 1 to 40 bytes of UTF-8 with no control characters.
bool showableName(const std::string& name) {
    // size() counts bytes, so a name in an alphabet that takes two bytes a letter may have at most
    // 20 letters.
    if (name.empty() || name.size() > 40) return false;
    // The bytes are read as unsigned because a signed char would make every byte of a multi-byte
    // letter negative, and so below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    try {
        (void)json(name).dump(); // refuses broken UTF-8
    } catch (const json::exception&) {
        return false;
    }
    return true;
}

std::optional<std::string> bearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // A missing header reads as an empty string, which fails this comparison like a wrong scheme
    // does. The match is exact, with a capital B and one space.
    if (header.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string token = header.substr(prefix.size());
    if (!looksLikeToken(token)) return std::nullopt;
    return token;
}

std::optional<Player> signedIn(pqxx::connection& connection, const httplib::Request& request, httplib::Response& response) {
    const auto token = bearerToken(request);
    if (token) {
        // The transaction ends when this block is left, which it must: pqxx allows one open
        // transaction per connection, and the handlers start their own on the same connection
        // right after. The player is copied out of the rows before that.
        pqxx::read_transaction work(connection);
        const auto rows = work.exec_params(
            "SELECT id, device_name FROM players WHERE token_hash = sha256(convert_to($1, 'UTF8'))", *token);
        if (!rows.empty()) return Player{rows[0][0].as<long>(), rows[0][1].as<std::string>()};
    }
    refuse(response, 401, "sign in with a valid token (Authorization: Bearer TOKEN)");
    return std::nullopt;
}

// One page of a board: its number from 1 and its size.
struct Page {
    long number = 1;
    long size = 20;
    // Page 3 of size 20 skips 40 rows, so its first row gets rank 41.
    long offset() const { return (number - 1) * size; } // the rows before it, and the rank before its first
};

// ?page=P&per_page=N, both optional; nullopt (and a 400) when either is not a sensible number.
std::optional<Page> paging(const httplib::Request& request, httplib::Response& response, int largest) {
    auto number = [&](const char* name, long fallback, long most) -> std::optional<long> {
        if (!request.has_param(name)) return fallback;
        const std::string text = request.get_param_value(name);
        // Allowing digits only keeps out signs, spaces and fractions, and at most six of them
        // means stol cannot overflow. Leading zeros count towards the six: "000020" passes as 20,
        // "0000020" is refused.
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const long value = std::stol(text);
        if (value < 1 || value > most) return std::nullopt;
        return value;
    };
    const auto page = number("page", 1, 100000);
    const auto perPage = number("per_page", 20, largest);
    if (!page || !perPage) {
        refuse(response, 400, "page must be from 1 and per_page from 1 to " + std::to_string(largest));
        return std::nullopt;
    }
    return Page{*page, *perPage};
}

// A run that was checked but does not support the score is the client's problem (422), while an
// engine failure is the server's (503), so the client can tell whether trying again makes sense.
// There is no default case, so a compiler can warn when a new outcome is left out; the 500 covers
// a value outside the enum.
int statusOf(Verdict::Outcome outcome) {
    switch (outcome) {
    case Verdict::Outcome::Accepted: return 201;
    case Verdict::Outcome::UnknownLevel: return 404;
    case Verdict::Outcome::BadRecord:
    case Verdict::Outcome::DidNotFinish:
    case Verdict::Outcome::WrongTime: return 422;
    case Verdict::Outcome::EngineFailed: return 503;
    }
    return 500;
}
} // namespace

// limiter_ reads settings_ rather than the parameter, which has been moved from by then, so
// settings_ must stay declared before limiter_. The verifier is kept by reference and must outlive
// the service.
LeaderboardService::LeaderboardService(ServiceSettings settings, const RunVerifier& verifier)
    : settings_(std::move(settings)), verifier_(verifier), limiter_(settings_.submissionsPerMinute) {}

// One connection per server thread and database, opened on first use.
pqxx::connection& LeaderboardService::connection() {
    // Being thread_local, a connection is never shared between threads and needs no lock. The map
    // belongs to the thread, not to the service, hence the connection string as key. A connection
    // found closed is replaced here, so a request after a lost database can succeed without a
    // restart.
    thread_local std::map<std::string, std::unique_ptr<pqxx::connection>> connections;
    auto& slot = connections[settings_.database];
    if (!slot || !slot->is_open()) slot = std::make_unique<pqxx::connection>(settings_.database);
    return *slot;
}

// The routes keep a pointer to this service, so it must stay alive and in place for as long as the
// server handles requests.
void LeaderboardService::install(httplib::Server& server) {
    server.set_payload_max_length(settings_.largestBody);
    auto guarded = [this](void (LeaderboardService::*handler)(const httplib::Request&, httplib::Response&)) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            try {
                (this->*handler)(request, response);
            } catch (const pqxx::broken_connection&) {
                // This must come before the std::exception handler, which would otherwise catch it
                // too and answer 500.
                refuse(response, 503, "the database is not reachable");
            } catch (const std::exception& e) {
                // The client gets only a general message; the exception's text, which may quote
                // SQL, goes to stderr.
                refuse(response, 500, "the server failed");
                std::fprintf(stderr, "starhop-server: %s %s: %s\n", request.method.c_str(), request.path.c_str(), e.what());
            }
        };
    };
    // What the HTTP layer refuses by itself (a body over the limit, a path that leads nowhere) is
    // answered in the API's own form too.
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        // The error handler also runs for errors the handlers wrote themselves. Those already have
        // a body, and leaving them alone keeps their own message.
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        refuse(response, response.status, response.status == 413 ? "the body is larger than any record"
                                          : response.status == 404 ? "no such address"
                                                                   : "the request was refused");
        return httplib::Server::HandlerResponse::Handled;
    }));
    server.Get("/v1/health", [](const httplib::Request&, httplib::Response& response) { reply(response, 200, {{"ok", true}}); });
    server.Post("/v1/players", guarded(&LeaderboardService::registerPlayer));
    server.Post("/v1/players/token", guarded(&LeaderboardService::renewToken));
    server.Post("/v1/scores", guarded(&LeaderboardService::submitScore));
    server.Get(R"(/v1/levels/([A-Za-z0-9]{1,16})/scores)", guarded(&LeaderboardService::levelBoard));
    server.Get("/v1/stars", guarded(&LeaderboardService::starBoard));
}

void LeaderboardService::registerPlayer(const httplib::Request& request, httplib::Response& response) {
    const auto body = jsonBody(request, response);
    if (!body) return;
    const auto name = body->find("device_name");
    if (name == body->end() || !name->is_string() || !showableName(name->get<std::string>()))
        return refuse(response, 400, "device_name must be 1 to 40 characters, no control characters");
    const std::string token = newToken();
    pqxx::work work(connection());
    // The insert itself decides whether the name is free, so two devices registering the same name
    // at once cannot both get it, as they could with a separate check beforehand. A taken name
    // returns no row.
    const auto rows = work.exec_params(
        "INSERT INTO players (device_name, token_hash) VALUES ($1, sha256(convert_to($2, 'UTF8'))) "
        "ON CONFLICT (device_name) DO NOTHING RETURNING id",
        name->get<std::string>(), token);
    if (rows.empty()) return refuse(response, 409, "that device name is taken");
    // Committing before the reply means a token is handed out only once its hash is stored. The
    // table holds just the hash, so this reply is the one place the client can learn the token.
    work.commit();
    reply(response, 201, {{"player", rows[0][0].as<long>()}, {"device_name", *name}, {"token", token}});
}

void LeaderboardService::renewToken(const httplib::Request& request, httplib::Response& response) {
    const auto player = signedIn(connection(), request, response);
    if (!player) return;
    const std::string token = newToken();
    pqxx::work work(connection());
    // Overwriting the hash is what ends the old token: signedIn() no longer finds a row for it.
    work.exec_params("UPDATE players SET token_hash = sha256(convert_to($1, 'UTF8')) WHERE id = $2", token, player->id);
    work.commit();
    reply(response, 200, {{"token", token}});
}

void LeaderboardService::submitScore(const httplib::Request& request, httplib::Response& response) {
    const auto player = signedIn(connection(), request, response);
    if (!player) return;
    // The limiter is asked before the body is parsed, so malformed submissions go through it as
    // well. It needs the player's id and so has to follow the sign-in.
    if (!limiter_.allow(player->id)) return refuse(response, 429, "too many submissions: wait a minute");
    const auto body = jsonBody(request, response);
    if (!body) return;
    const auto level = body->find("level"), time = body->find("time"), run = body->find("run"), seed = body->find("seed");
    // The order within each pair matters: find() may return end(), which must be ruled out before
    // the type is looked at, and the type before get<long>().
    if (level == body->end() || !level->is_string() || time == body->end() || !time->is_number() ||
        run == body->end() || !run->is_string() || seed == body->end() || !seed->is_number_integer() ||
        seed->get<long>() < 0 || seed->get<long>() > 2147483647)
        return refuse(response, 400, "a score needs level (text), time (seconds), run (the input record) and seed (0 to 2147483647)");
    // The verifier runs before the transaction is opened, so no transaction stays open on the
    // database while a run is checked.
    const Verdict verdict = verifier_.verify(*level, *run, seed->get<long>(), time->get<double>());
    if (verdict.outcome != Verdict::Outcome::Accepted) return refuse(response, statusOf(verdict.outcome), verdict.reason);
    pqxx::work work(connection());
    const auto rows = work.exec_params(
        "INSERT INTO scores (player_id, level, time_seconds, stars, seed, run) VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (player_id, level) DO UPDATE SET time_seconds = excluded.time_seconds, stars = excluded.stars, "
        "seed = excluded.seed, run = excluded.run, submitted_at = now() "
        "WHERE excluded.time_seconds < scores.time_seconds RETURNING 1",
        player->id, level->get<std::string>(), verdict.time, verdict.stars, seed->get<long>(), run->get<std::string>());
    work.commit();
    reply(response, 201, {{"level", *level}, {"time", verdict.time}, {"stars", verdict.stars}, {"best", !rows.empty()}});
}

void LeaderboardService::levelBoard(const httplib::Request& request, httplib::Response& response) {
    const std::string level = request.matches[1];
    if (!verifier_.takesScoresFor(level)) return refuse(response, 404, "no level named " + level + " takes scores");
    const auto page = paging(request, response, settings_.largestPage);
    if (!page) return;
    pqxx::read_transaction work(connection());
    const auto rows = work.exec_params(
        "SELECT p.device_name, s.time_seconds, s.stars FROM scores s JOIN players p ON p.id = s.player_id "
        "WHERE s.level = $1 ORDER BY s.time_seconds, s.submitted_at, p.id LIMIT $2 OFFSET $3",
        level, page->size, page->offset());
    // Starting from an explicit array makes a page past the end come out as [] rather than null.
    json scores = json::array();
    long rank = page->offset();
    for (const auto& row : rows)
        scores.push_back({{"rank", ++rank}, {"device_name", row[0].as<std::string>()}, {"time", row[1].as<double>()},
                          {"stars", row[2].as<int>()}});
    reply(response, 200, {{"level", level}, {"page", page->number}, {"per_page", page->size}, {"scores", scores}});
}

void LeaderboardService::starBoard(const httplib::Request& request, httplib::Response& response) {
    const auto page = paging(request, response, settings_.largestPage);
    if (!page) return;
    pqxx::read_transaction work(connection());
    // The inner join leaves out players without a score. Ending the order with the unique id gives
    // tied players a fixed place, so they do not swap between pages; they still get different
    // ranks.
    const auto rows = work.exec_params(
        "SELECT p.device_name, sum(s.stars) AS stars FROM scores s JOIN players p ON p.id = s.player_id "
        "GROUP BY p.id, p.device_name ORDER BY stars DESC, p.id LIMIT $1 OFFSET $2",
        page->size, page->offset());
    json players = json::array();
    long rank = page->offset();
    for (const auto& row : rows)
        players.push_back({{"rank", ++rank}, {"device_name", row[0].as<std::string>()}, {"stars", row[1].as<long>()}});
    reply(response, 200, {{"page", page->number}, {"per_page", page->size}, {"players", players}});
}

} // namespace starhop::server
