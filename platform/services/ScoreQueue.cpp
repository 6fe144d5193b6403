/*
 * Keeps unsent scores as one packed JSON blob under a single store key. Each operation loads the
 * whole queue, and the changing ones edit it and write it back; no copy stays in memory between
 * calls. Ids come from a counter saved in the blob, so while it stays readable an id is not given
 * twice, and removing an old id cannot hit a newer score.
 */
#include "platform/services/ScoreQueue.hpp"

#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <iostream>

namespace starhop {
namespace {

using nlohmann::json;

constexpr const char* kQueueKey = "leaderboard.pending";
// One waiting score per level, each a record of a few kilobytes: far below this.
constexpr std::size_t kLargestQueueText = 16u << 20;

// Starts at 0 in each process, so scores left from an earlier run do not show in it.
std::atomic<uint64_t> additions{0};

// nextId stays greater than every id in scores.
struct Queue {
    long nextId = 1;
    std::vector<PendingScore> scores;
};

bool readScore(const json& item, PendingScore& score) {
    if (!item.is_object()) return false;
    const auto id = item.find("id"), level = item.find("level"), time = item.find("time"),
               run = item.find("run"), seed = item.find("seed");
    // Types are checked before get, which would throw on a mismatch. The seed must fit 32 bits:
    // 4294967296 is refused, as narrowing would turn it into 0.
    if (id == item.end() || !id->is_number_integer() || level == item.end() || !level->is_string() ||
        time == item.end() || !time->is_number() || run == item.end() || !run->is_string() ||
        seed == item.end() || !seed->is_number_unsigned() || seed->get<uint64_t>() > UINT32_MAX)
        return false;
    score = {id->get<long>(), level->get<std::string>(), time->get<double>(), run->get<std::string>(),
             seed->get<uint32_t>()};
    return score.id > 0;
}

// One bad record rejects the whole queue. With exceptions turned off, text that does not parse
// gives a discarded value, which is not an object.
std::optional<Queue> readQueue(const std::string& text) {
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto next = document.find("next"), scores = document.find("scores");
    if (next == document.end() || !next->is_number_integer() || scores == document.end() ||
        !scores->is_array())
        return std::nullopt;
    Queue queue;
    queue.nextId = next->get<long>();
    for (const json& item : *scores) {
        PendingScore score;
        // With a next id of 4, a stored id of 4 is refused, because queueScore would hand out 4
        // again.
        if (!readScore(item, score) || score.id >= queue.nextId) return std::nullopt;
        queue.scores.push_back(std::move(score));
    }
    return queue;
}

Queue loadQueue(const Store& store) {
    const std::optional<std::string> packed = store.getBlob(kQueueKey);
    if (!packed) return {};
    // This reason serves text that unpacks but that readQueue turns down.
    std::string why = "it is not a queue the game wrote";
    std::optional<Queue> queue;
    if (std::optional<std::string> text = store::unpackBytes(*packed, kLargestQueueText, why))
        queue = readQueue(*text);
    if (!queue) {
        std::cerr << "The scores waiting for the online leaderboard are unreadable (" << why
                  << "); they are not sent.\n";
        return {};
    }
    return *queue;
}

void saveQueue(Store& store, const Queue& queue) {
    json scores = json::array();
    for (const PendingScore& score : queue.scores)
        scores.push_back({{"id", score.id},
                          {"level", score.level},
                          {"time", score.time},
                          {"run", score.run},
                          {"seed", score.seed}});
    // Names and records are the game's own bytes; any that are not UTF-8 must not stop the save.
    const json document = {{"next", queue.nextId}, {"scores", scores}};
    store.setBlob(kQueueKey, store::packBytes(document.dump(-1, ' ', false, json::error_handler_t::replace)));
}

} // namespace

void queueScore(Store& store, PendingScore score) {
    Queue queue = loadQueue(store);
    std::erase_if(queue.scores, [&](const PendingScore& waiting) { return waiting.level == score.level; });
    // Whatever id the caller set is overwritten. With ids 1 and 2 waiting, a new score for the
    // level of 1 leaves 2 and 3, and nextId becomes 4.
    score.id = queue.nextId++;
    queue.scores.push_back(std::move(score));
    saveQueue(store, queue);
    ++additions;
}

std::vector<PendingScore> pendingScores(const Store& store) {
    return loadQueue(store).scores;
}

void removePendingScore(Store& store, long id) {
    Queue queue = loadQueue(store);
    const std::size_t before = queue.scores.size();
    std::erase_if(queue.scores, [id](const PendingScore& waiting) { return waiting.id == id; });
    // An unknown id writes nothing, so a blob that could not be read and loaded as empty is left
    // as it was.
    if (queue.scores.size() != before) saveQueue(store, queue);
}

uint64_t scoreQueueAdditions() {
    return additions.load();
}

} // namespace starhop
