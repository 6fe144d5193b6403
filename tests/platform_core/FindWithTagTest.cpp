// Looking objects up by tag: the first active one in the order objects joined the world, whatever
// tags changed, objects went or came since.
#include "CoreWorld.hpp"

namespace starhop::core_test {
namespace {

using nlohmann::json;

class FindWithTag : public CoreWorld {
protected:
    FindWithTag() {
        load({{"objects",
               {{{"name", "First"}, {"tag", "Player"}},
                {{"name", "Second"}, {"tag", "Ground"}},
                {{"name", "Third"}, {"tag", "Player"}},
                {{"name", "Fourth"}, {"tag", "Ground"}}}}});
        frames(1);
    }

    std::vector<std::string> namesTagged(const std::string& tag) {
        std::vector<std::string> names;
        for (GameObject* o : world().findAllWithTag(tag))
            names.push_back(o->name());
        return names;
    }
};

TEST_F(FindWithTag, FollowsTagChangesInTheOrderObjectsJoined) {
    EXPECT_EQ(world().findWithTag("Player"), &object("First"));
    object("First").setTag("DiePlayer");
    EXPECT_EQ(world().findWithTag("Player"), &object("Third"));
    EXPECT_EQ(world().findWithTag("DiePlayer"), &object("First"));
    // Joining a tag puts an object where it stands among those already carrying it.
    object("Fourth").setTag("Player");
    object("Second").setTag("Player");
    EXPECT_EQ(namesTagged("Player"), (std::vector<std::string>{"Second", "Third", "Fourth"}));
    EXPECT_TRUE(namesTagged("Ground").empty());
    object("Second").setTag("Player"); // the same tag again changes nothing
    EXPECT_EQ(namesTagged("Player").size(), 3u);
}

TEST_F(FindWithTag, PassesOverSwitchedOffObjectsAndForgetsDestroyedOnes) {
    object("First").setActive(false);
    EXPECT_EQ(world().findWithTag("Player"), &object("Third"));
    object("First").setActive(true);
    world().destroy(&object("First"));
    EXPECT_EQ(world().findWithTag("Player"), &object("First")) << "still there until the frame ends";
    frames(1);
    EXPECT_EQ(namesTagged("Player"), (std::vector<std::string>{"Third"}));
    world().destroy(&object("Third"));
    frames(1);
    EXPECT_EQ(world().findWithTag("Player"), nullptr);
}

TEST_F(FindWithTag, FindsObjectsMadeFromTemplatesAfterThoseOfTheScene) {
    assets.writeTemplate("Hero", {{"name", "Hero"}, {"tag", "Player"}});
    GameObject* hero = world().instantiate(world().loadTemplate("Hero"), {});
    object("First").setTag("Untagged");
    object("Third").setTag("Untagged");
    EXPECT_EQ(world().findWithTag("Player"), hero);
    object("Third").setTag("Player");
    EXPECT_EQ(namesTagged("Player"), (std::vector<std::string>{"Third", "Hero"}));
}

} // namespace
} // namespace starhop::core_test
