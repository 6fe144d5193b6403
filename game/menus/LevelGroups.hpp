#pragma once
// How the level select groups its entries: sixty regular levels in three groups of twenty, each
// group's star sum opening one boss level, and the star labels and sums the screen shows.
#include <array>
#include <string>

namespace starhop {

struct LevelGroup {
    int firstEntry; // index of the group's first level in the star tables
    int bossGate;   // star sum of the group that opens its boss level
};

inline constexpr int kLevelsPerGroup = 20;
inline constexpr int kRegularLevelCount = 60;
// The regular levels then the three boss levels; every entry has an attempt count.
inline constexpr int kLevelEntryCount = 63;
// The gates rise with the groups so each boss asks for a little more mastery than the last.
inline constexpr std::array<LevelGroup, 3> kLevelGroups{{{0, 40}, {20, 45}, {40, 50}}};

// A level's stars out of three: "2/3".
std::string starCountLabel(int stars);
// A group's star sum against its boss gate, never past the gate: "39/40", then "40/40" from 40 on.
std::string groupSumLabel(int sum, int bossGate);

} // namespace starhop
