// Class-wide fields registered by name read back into the report, and resetAll() gives each the
// value it held when it was registered, whatever its kind and however often it runs.
#include "CoreWorld.hpp"

#include "platform/core/Registry.hpp"

#include <string>
#include <vector>

namespace starhop::core_test {
namespace {

using nlohmann::json;

// One field of each kind under test. Each starts at a value that differs from the one
// changeEverything() gives it, so a field that a reset missed would show.
struct Shared {
    int count = 3;
    bool flag = false;
    float volume = 0.5f;
    std::string label = "start";
    std::vector<int> record{-1, -1};
    Ref<GameObject> holder;
};

class StaticFieldsOf : public CoreWorld {
protected:
    // Keeper is loaded so that holder has a live object to refer to later. Registration takes the
    // address of each field while it still has its starting value, and that value is what
    // resetAll() must bring back.
    StaticFieldsOf() {
        load({{"objects", {{{"name", "Keeper"}}}}});
        fields.add("Shared.count", &shared.count);
        fields.add("Shared.flag", &shared.flag);
        fields.add("Shared.volume", &shared.volume);
        fields.add("Shared.label", &shared.label);
        fields.add("Shared.record", &shared.record);
        fields.add("Shared.holder", &shared.holder);
    }
    void changeEverything() {
        shared.count = 7;
        shared.flag = true;
        shared.volume = 0.25f;
        shared.label = "changed";
        // Three elements replace two, so a reset has to restore the length as well as the
        // contents.
        shared.record = {2, 3, 1};
        shared.holder.reset(&object("Keeper"));
    }
    // Declared before fields and so destroyed after it: the registered addresses stay valid for as
    // long as fields exists.
    Shared shared;
    StaticFields fields;
};

// An empty reference reads as null and a set one as its object's name. 0.5 and 0.25 are exact in a
// float, so they compare equal to the JSON doubles.
const json kAtRegistration = {{"Shared.count", 3},         {"Shared.flag", false},
                              {"Shared.volume", 0.5},      {"Shared.label", "start"},
                              {"Shared.record", {-1, -1}}, {"Shared.holder", nullptr}};

TEST_F(StaticFieldsOf, ShowEveryFieldByName) {
    EXPECT_EQ(fields.snapshot(), kAtRegistration);
    changeEverything();
    EXPECT_EQ(fields.snapshot(), (json{{"Shared.count", 7},
                                       {"Shared.flag", true},
                                       {"Shared.volume", 0.25},
                                       {"Shared.label", "changed"},
                                       {"Shared.record", {2, 3, 1}},
                                       {"Shared.holder", "Keeper"}}));
}

TEST_F(StaticFieldsOf, ResetToTheirValuesAtRegistration) {
    // The second round shows that a reset leaves the remembered values intact; if the first one
    // had moved the vector or string out, this one would restore empty values.
    for (int round = 0; round < 2; ++round) {
        changeEverything();
        fields.resetAll();
        EXPECT_EQ(fields.snapshot(), kAtRegistration) << "round " << round;
        // These two look at the variables themselves, not at what the snapshot says of them.
        EXPECT_EQ(shared.record, (std::vector<int>{-1, -1}));
        EXPECT_FALSE(shared.holder);
    }
}

} // namespace
} // namespace starhop::core_test
