#pragma once
// The best run of a level, kept to race against: while a level is played its input is recorded (the
// same input file a recorded run is) together with where the character is drawn on each frame of the
// run clock; a new best time keeps both in the store. The next visits show that track as a
// translucent ghost character, on the clock's frame. The ghost is drawn from the recorded poses, not
// simulated again: the engine runs one world at a time, and a picture with no body, no script and no
// random draws cannot change the level it is drawn over.
#include "game/level/RunRecorder.hpp"
#include "platform/core/Handle.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starhop {

class GameObject;
class Store;
class World;

// Where the character was drawn on one frame of the run clock.
struct GhostPose {
    bool shown = false; // false while the character is gone (between a teleport's two portals)
    float x = 0.0f;
    float y = 0.0f;
    bool mirrored = false; // facing left
    std::string sprite;

    bool operator==(const GhostPose&) const = default;
};
using GhostTrack = std::vector<GhostPose>;

// Thirty minutes of run clock at 60 frames a second: a longer run keeps no ghost.
constexpr std::size_t kLongestGhostTrack = 30 * 60 * 60;

std::string ghostTrackText(const GhostTrack& track);
// The track, or nothing with the reason in why for text that is not one the game wrote.
std::optional<GhostTrack> readGhostTrack(std::string_view text, std::string& why);

// The store's keys for a level's best run, beside its best time's key.
std::string bestRunInputKey(const std::string& bestTimeKey);
std::string bestRunTrackKey(const std::string& bestTimeKey);

// One play of a level, recorded from its first frame.
class BestRunTape {
public:
    // The seed and the game clock the level started with, so its run replays alone.
    BestRunTape(const std::string& scene, double frameTime, uint32_t seed, double startClock);
    // Every frame of the level: the input it was fed.
    void levelFrame(const World& world);
    // Every frame the run clock runs: where the character is drawn (none while it is gone).
    void clockFrame(const GameObject* character);
    // Keeps this run as the level's best, packed, under the best time's key; its writes go with the
    // best time's in the store's next transaction.
    void keepAsBest(Store& store, const std::string& bestTimeKey) const;
    // Queues this run for the online leaderboard as a run of the level to the goal in that time, in
    // the store's next transaction with the best time it sets.
    void queueForLeaderboard(Store& store, const std::string& level, float time) const;

    const GhostTrack& track() const { return track_; }

private:
    uint32_t seed_;
    double frameTime_;
    RunRecorder input_;
    GhostTrack track_;
    bool tooLong_ = false;
};

// The level's stored ghost track; nothing when there is none, or (with one stderr line) when the
// stored bytes are not a track the game wrote.
std::optional<GhostTrack> loadGhostTrack(const Store& store, const std::string& bestTimeKey);

// A translucent copy of the character's picture, under it, with no body and no script.
GameObject& addGhost(World& world, const GameObject& character);
// Puts the ghost where the track was on the given clock frame; past the end it is hidden.
void poseGhost(GameObject& ghost, const GhostTrack& track, long clockFrame);

} // namespace starhop
