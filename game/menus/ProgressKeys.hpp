#pragma once
// Every key of the saved progress store in one place: the three keys with fixed names, the kinds of
// key that each level names in its scene data, their value types and what a missing key means; and
// the one way the game reads a key that may be missing (read it, or create it with its default).
#include "game/touch/TouchLayout.hpp"
#include "platform/store/Store.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace starhop {

enum class WhenMissing {
    CreateWithDefault, // the first reader writes the default and goes on with it
    ReadAsDefault,     // the reader goes on with the default and leaves the key missing
};

// One kind of stored value: its type, its default, what its first reader does without it, and the
// values the game can have written. A stored value of the other type or outside lowest..highest (a
// file edited by hand or damaged) is taken as missing, so no reader ever computes with it.
template <class Value> struct ProgressKind {
    Value defaultValue;
    WhenMissing whenMissing = WhenMissing::CreateWithDefault;
    Value lowest = std::numeric_limits<Value>::lowest();
    Value highest = std::numeric_limits<Value>::max();
};

// A key whose name is the same in every run and every scene.
template <class Value> struct FixedProgressKey {
    const char* name;
    ProgressKind<Value> kind;
};

namespace progress {

// The most stars one completion adds to the total (a boss level's three).
inline constexpr int32_t kMostStarsPerCompletion = 3;

// Total stars earned over all levels and boss levels; the score the leaderboard shows. Kept low enough
// that a completion can add to it.
inline constexpr FixedProgressKey<int32_t> kStarsTotal{
    "StarsTextMenu",
    {0, WhenMissing::CreateWithDefault, 0, std::numeric_limits<int32_t>::max() - kMostStarsPerCompletion}};
// Volume factors, 0 silent to 1 full. Music starts at half so the effects stand out over it. Any
// finite value is usable: the sliders clamp it to their range.
inline constexpr FixedProgressKey<float> kMusicVolume{"SlideMusic", {0.5f}};
inline constexpr FixedProgressKey<float> kEffectsVolume{"SlideSoundEffect", {1.0f}};

// 1 (or missing) while levels show the ghost of their best run, 0 once the player switched it off.
inline constexpr FixedProgressKey<int32_t> kGhostShown{"GhostShown", {1, WhenMissing::ReadAsDefault, 0, 1}};

// The player's own touch layout: 1 once the player has placed the controls, 0 (or missing) for the
// default layout, which follows the screen. A reset writes 0 and leaves the places below unused.
inline constexpr FixedProgressKey<int32_t> kTouchLayoutOwn{"TouchLayoutOwn",
                                                           {0, WhenMissing::ReadAsDefault, 0, 1}};
// Each movable control's place: its centre as a share of the screen's safe area and its size
// factor (see game/touch/TouchLayout.hpp), under "Touch" + the control's name + "X", "Y", "Size".
inline constexpr ProgressKind<float> kTouchShare{0.5f, WhenMissing::ReadAsDefault, 0.0f, 1.0f};
inline constexpr ProgressKind<float> kTouchSize{1.0f, WhenMissing::ReadAsDefault, kSmallestControl,
                                                kBiggestControl};

// Per-level keys: each level's controller and a menu script name the same key in their scene data.
// Best stars earned minus one: -1 never completed, 0 one star, 1 two stars, 2 three stars.
inline constexpr ProgressKind<int32_t> kStarRecord{-1, WhenMissing::CreateWithDefault, -1, 2};
// Stars (1 to 3) that the level's best time earns; 0 never completed.
inline constexpr ProgressKind<int32_t> kStarCount{0, WhenMissing::CreateWithDefault, 0, 3};
// Entries into the level. A level entry opens once the level gating it has a non-zero count, so a
// reader must not create it: only a real entry into the level may. One below the largest int, so the
// next entry can still be counted.
inline constexpr ProgressKind<int32_t> kAttemptCount{0, WhenMissing::ReadAsDefault, 0,
                                                     std::numeric_limits<int32_t>::max() - 1};
// Best completion time in seconds; 0 none yet. A finite time up to a million seconds (eleven days):
// anything else was not measured by the run clock.
inline constexpr ProgressKind<float> kBestTime{0.0f, WhenMissing::CreateWithDefault, 0.0f, 1.0e6f};
// 1 once the boss level has been completed, so its three stars are awarded only once.
inline constexpr ProgressKind<int32_t> kBossCompletionMark{0, WhenMissing::CreateWithDefault, 0, 1};

} // namespace progress

// Read-or-create: the stored value when the key is there; otherwise the default, written under the key.
int32_t readOrCreateInt(Store& store, const std::string& key, int32_t defaultValue);
float readOrCreateFloat(Store& store, const std::string& key, float defaultValue);

// Read-or-create for a value its holder may change on taking it (a slider clamps it to its range):
// hold takes the stored value or the default and returns what the holder now keeps. A missing key
// is created with that kept value, not with the bare default.
float readOrCreateHeldFloat(Store& store, const std::string& key, float defaultValue,
                            const std::function<float(float)>& hold);

// Reads a key of the given kind, creating it only when the kind says so. A stored value of the wrong
// type or out of the kind's range counts as missing, with one stderr line per key and run.
int32_t readProgress(Store& store, const std::string& key, const ProgressKind<int32_t>& kind);
float readProgress(Store& store, const std::string& key, const ProgressKind<float>& kind);
// Read-or-create of a value its holder may change on taking it (see readOrCreateHeldFloat), with the
// same checks of type and range.
float readHeldProgress(Store& store, const std::string& key, const ProgressKind<float>& kind,
                       const std::function<float(float)>& hold);

// For progress that must survive the phone killing the game a moment later (stars, best times,
// attempts, completion marks): stores the value and writes the store to the device at once.
// Settings changed every frame go through the plain setters, which the store batches.
void writeProgressNow(Store& store, const std::string& key, int32_t value);
void writeProgressNow(Store& store, const std::string& key, float value);

} // namespace starhop
