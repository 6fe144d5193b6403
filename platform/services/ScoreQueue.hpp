#pragma once
// Scores on their way to an online leaderboard that verifies each one by replaying its run. They wait
// in the progress store, written in the same transaction as the progress that earned them, so a kill
// at any moment neither loses one nor leaves one without the best time it claims. A score leaves the
// queue only once the leaderboard has answered it for good; until then it is sent again, which the
// leaderboard takes in its stride, since it keeps each player's best and an equal time adds nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

class Store;

struct PendingScore {
    long id = 0; // given by the queue, growing in the order the scores came
    std::string level;
    double time = 0.0; // the claimed time, seconds
    std::string run;   // the input record that plays the level to that time
    uint32_t seed = 0; // the seed of the random draws the run met
};

// Adds a score at the end of the queue. A score of the same level still waiting is a slower one (only
// a new best is queued): it leaves the queue, as the leaderboard would keep the newer one anyway.
void queueScore(Store& store, PendingScore score);
// The waiting scores, oldest first. A queue the game did not write (damaged, hostile) reads as empty,
// with one stderr line, and the next queued score starts it afresh.
std::vector<PendingScore> pendingScores(const Store& store);
// Takes the score with this id out of the queue; nothing happens when it has already gone.
void removePendingScore(Store& store, long id);
// Counts every queueScore() of this process, so a sender knows when to look at the queue again.
uint64_t scoreQueueAdditions();

} // namespace starhop
