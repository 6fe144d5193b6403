// The game's level order: each group's twenty levels, then the boss level its stars open, and nothing
// after the last boss.
#include "game/level/LevelOrder.hpp"

#include <gtest/gtest.h>
#include <set>

namespace starhop {
namespace {

struct Step {
    const char* from;
    const char* next; // "" when nothing follows
};

class LevelOrderStep : public testing::TestWithParam<Step> {};

TEST_P(LevelOrderStep, LeadsToTheFollowingLevel) {
    EXPECT_EQ(levelAfter(GetParam().from), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Order, LevelOrderStep,
                         testing::Values(Step{"Level01", "Level02"}, Step{"Level09", "Level10"},
                                         Step{"Level20", "BossScene01"}, Step{"BossScene01", "Level21"},
                                         Step{"Level40", "BossScene02"}, Step{"BossScene02", "Level41"},
                                         Step{"Level60", "BossScene03"}, Step{"BossScene03", ""},
                                         Step{"LevelSelect", ""}, Step{"Level61", ""}, Step{"level01", ""}));

TEST(LevelOrder, HoldsEveryLevelOnce) {
    const auto& order = levelOrder();
    ASSERT_EQ(order.size(), 63u);
    EXPECT_EQ(order.front(), "Level01");
    EXPECT_EQ(order.back(), "BossScene03");
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
}

} // namespace
} // namespace starhop
