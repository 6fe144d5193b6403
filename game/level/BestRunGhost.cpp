/*
 * Records a play in two streams and turns the stored best one back into a moving picture. The
 * input grows on every level frame, the poses only on frames of the run clock, so the two may
 * differ in length. keepAsBest writes the poses as text, packs them and stores them;
 * loadGhostTrack undoes those steps in reverse and checks each line. poseGhost then uses the clock
 * frame as an index into the track.
 */
#include "game/level/BestRunGhost.hpp"

#include "platform/core/Registry.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"
#include "platform/services/ScoreQueue.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace starhop {

namespace {
// Compared whole with the first line on reading, so changing this text makes the tracks already
// stored unreadable.
constexpr std::string_view kTrackHeader = "ghost 1";
// A drawn line is "x y facing sprite" (facing 1 when the picture is mirrored), "-" when not shown.
constexpr std::size_t kLongestTrackLine = 160;
// Caps what unpacking may produce: 108000 poses of 160 characters, 17280000 in all.
constexpr std::size_t kLongestPackedText = kLongestGhostTrack * kLongestTrackLine;
// The character shows through; drawn under it, so the player's own picture stays on top.
constexpr uint8_t kGhostAlpha = 102; // 0.4 of full
constexpr float kMirrorTurnDegrees = 180.0f;

// One word of plain characters, as the game's sprite names are.
bool isSpriteName(const std::string& name) {
    // At 100 characters a name still leaves room in a track line: two numbers of at most 15
    // characters, the facing digit, three spaces and the newline bring it to 135.
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!std::isgraph(static_cast<unsigned char>(c))) return false;
    return true;
}

// Reads "1.5 2 1 run" as x 1.5, y 2, mirrored, sprite run. The extra read into rest must fail, so
// a fifth word refuses the line.
std::optional<GhostPose> readPose(const std::string& line) {
    if (line == "-") return GhostPose{};
    std::istringstream in(line);
    GhostPose pose;
    pose.shown = true;
    int mirrored = 0;
    std::string rest;
    if (!(in >> pose.x >> pose.y >> mirrored >> pose.sprite) || (in >> rest)) return std::nullopt;
    if (!std::isfinite(pose.x) || !std::isfinite(pose.y) || (mirrored != 0 && mirrored != 1) ||
        !isSpriteName(pose.sprite))
        return std::nullopt;
    pose.mirrored = mirrored == 1;
    return pose;
}
} // namespace

std::string ghostTrackText(const GhostTrack& track) {
    std::string text(kTrackHeader);
    text += '\n';
    char line[kLongestTrackLine];
    for (const GhostPose& pose : track) {
        if (!pose.shown) {
            text += "-\n";
            continue;
        }
        // Nine significant digits are enough for a float to come back exactly as it was.
        std::snprintf(line, sizeof line, "%.9g %.9g %d %s\n", double(pose.x), double(pose.y),
                      pose.mirrored ? 1 : 0, pose.sprite.c_str());
        text += line;
    }
    return text;
}

std::optional<GhostTrack> readGhostTrack(std::string_view text, std::string& why) {
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kTrackHeader) {
        why = "it does not start as a ghost track";
        return std::nullopt;
    }
    GhostTrack track;
    // The newline after the last pose gives no extra line, so the pose count survives the round
    // trip; an empty line in between is refused by readPose.
    while (std::getline(in, line)) {
        // Tested before the line is parsed: a track of exactly the limit is accepted, and one more
        // line refuses all of it.
        if (track.size() == kLongestGhostTrack) {
            why = "it is longer than any run the game keeps";
            return std::nullopt;
        }
        std::optional<GhostPose> pose = readPose(line);
        if (!pose) {
            why = "frame " + std::to_string(track.size() + 1) + " is not a pose";
            return std::nullopt;
        }
        track.push_back(std::move(*pose));
    }
    return track;
}

std::string bestRunInputKey(const std::string& bestTimeKey) {
    return bestTimeKey + ".run";
}
std::string bestRunTrackKey(const std::string& bestTimeKey) {
    return bestTimeKey + ".ghost";
}

BestRunTape::BestRunTape(const std::string& scene, double frameTime, uint32_t seed, double startClock)
    : seed_(seed), frameTime_(frameTime), input_(scene, frameTime, seed, startClock) {}

void BestRunTape::levelFrame(const World& world) {
    input_.frame(world.latestInput(), world.pointerControls());
}

void BestRunTape::clockFrame(const GameObject* character) {
    // Once a frame does not fit, keepAsBest stores neither the input nor the poses. The
    // leaderboard entry does not depend on this, since it carries input and no poses.
    if (track_.size() == kLongestGhostTrack) {
        tooLong_ = true;
        return;
    }
    const SpriteRenderer* picture = character ? character->getComponent<SpriteRenderer>() : nullptr;
    if (!picture) {
        // A hidden pose is still added, because a pose's index is its clock frame; skipping it
        // would make the rest of the ghost run early.
        track_.push_back({});
        return;
    }
    const Vec3 at = character->transform().position();
    track_.push_back({true, at.x, at.y, character->transform().mirrored(), picture->sprite.name});
}

void BestRunTape::keepAsBest(Store& store, const std::string& bestTimeKey) const {
    if (tooLong_) return;
    store.setBlob(bestRunInputKey(bestTimeKey), store::packBytes(input_.text()));
    store.setBlob(bestRunTrackKey(bestTimeKey), store::packBytes(ghostTrackText(track_)));
}

void BestRunTape::queueForLeaderboard(Store& store, const std::string& level, float time) const {
    // Played at measured frame times, the run cannot be replayed: no leaderboard could verify it.
    if (frameTime_ <= 0.0) return;
    queueScore(store, {0, level, double(time), input_.text(), seed_});
}

std::optional<GhostTrack> loadGhostTrack(const Store& store, const std::string& bestTimeKey) {
    const std::optional<std::string> packed = store.getBlob(bestRunTrackKey(bestTimeKey));
    if (!packed) return std::nullopt;
    std::string why;
    std::optional<GhostTrack> track;
    // Unpacking and parsing share why, so the message below gives the reason of whichever step
    // failed.
    if (std::optional<std::string> text = store::unpackBytes(*packed, kLongestPackedText, why))
        track = readGhostTrack(*text, why);
    if (!track)
        std::cerr << "The best run kept for " << bestTimeKey << " is unusable (" << why << "); no ghost.\n";
    return track;
}

GameObject& addGhost(World& world, const GameObject& character) {
    auto ghost = std::make_unique<GameObject>("BestRunGhost");
    auto picture = makeComponent<SpriteRenderer>();
    if (const SpriteRenderer* own = character.getComponent<SpriteRenderer>()) {
        picture->setSize(own->size());
        picture->order = own->order - 1;
        picture->color = own->color;
    }
    // Set after the colour is copied, since the copy would overwrite it with the character's own
    // alpha.
    picture->color.a = kGhostAlpha;
    ghost->addComponent(std::move(picture), "SpriteRenderer");
    // Taken before the pointer is moved away. The move changes the owner, not the object's
    // address, so the reference stays good once the world has adopted it.
    GameObject& added = *ghost;
    std::vector<std::unique_ptr<GameObject>> tree;
    tree.push_back(std::move(ghost));
    world.adopt(std::move(tree));
    return added;
}

void poseGhost(GameObject& ghost, const GhostTrack& track, long clockFrame) {
    // The range tests come first so that the index is read only when it exists: a track of 3 poses
    // shows frames 0 to 2 at most, and frame 3 hides the ghost.
    const bool onTrack =
        clockFrame >= 0 && std::size_t(clockFrame) < track.size() && track[std::size_t(clockFrame)].shown;
    // Set on each call, so a ghost hidden during a gap comes back with the next shown pose.
    ghost.setActive(onTrack);
    if (!onTrack) return;
    const GhostPose& pose = track[std::size_t(clockFrame)];
    ghost.transform().setPosition({pose.x, pose.y, 0.0f});
    ghost.transform().setLocalEulerAngles({0.0f, pose.mirrored ? kMirrorTurnDegrees : 0.0f, 0.0f});
    if (auto* picture = ghost.getComponent<SpriteRenderer>()) picture->sprite.name = pose.sprite;
}

} // namespace starhop
