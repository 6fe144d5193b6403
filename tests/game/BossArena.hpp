#pragma once
// A bare arena for the bosses' tests: one boss of the class asked for, with four attack flags
// ("A" to "D", so index 2 is "C", the rain), its body and its looks, its arms, its rain bullets, and a
// bolt tagged "BalaBoss" that the test moves into the boss's trigger to hit it. Runs at 64 frames a
// second so every wait ends on a whole frame.
#include "HazardScene.hpp"

#include <string>
#include <vector>

namespace starhop::bosstest {

using hazardtest::json;
using hazardtest::kFramesPerSecond;

enum class BossKind { First, Second, Third };

struct BossSetup {
    BossKind kind = BossKind::First;
    std::vector<std::string> chaves{"A", "B", "C", "D"};
    int vida = 100;
    int dano = 25;
    uint32_t seed = 1;
};

class BossArena {
public:
    explicit BossArena(const BossSetup& setup);

    hazardtest::HazardScene& scene() { return scene_; }
    // Loads the arena under a scene name of the test's choosing ("BossArena" by default).
    void load();
    void frame() { scene_.frame(); }
    void frames(int count) { scene_.frames(count); }
    void seconds(double s) { scene_.frames(int(s * kFramesPerSecond + 0.5)); }
    double clock() { return scene_.world().clock(); }

    // The attack flag now raised on the boss's state machine, or -1 when none is.
    int raisedAttack() const;
    bool flag(const std::string& name) const;     // on the boss's state machine
    bool swapFlag(const std::string& name) const; // on the first boss's swap machine
    int vida() const;
    std::string look() const;
    // Moves the bolt into the boss's trigger (a hit on the next physics step) or back out.
    void boltIn();
    void boltOut();
    void hit(); // in, a frame, out, a frame
    std::size_t rainBullets() const;

    static const char* className(BossKind kind);

private:
    BossSetup setup_;
    hazardtest::HazardScene scene_;
};

} // namespace starhop::bosstest
