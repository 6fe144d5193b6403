/*
 * Puts together a small boss scene as JSON in memory, then lets a test drive it and read the
 * outcome back. The setup picks the boss's script class and the fields that go with it; load
 * registers the animations and templates and creates the objects that name them. From then on
 * state is looked up by object name: flags on the animators, hit points on the boss, the look on a
 * separate body. Nothing can be read or moved before load has run.
 */
#include "BossArena.hpp"

#include "game/bosses/BossBody.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/anim/Animator.hpp"

namespace starhop::bosstest {

namespace {
// A boss may only be given attack flags that this machine names: BossHitsTest expects a load with
// the flag "Nope" to throw. "E" is here beyond the four flags of the default setup.
const json kBossAnimation = {
    {"states",
     {{{"name", "Beaten"}, {"when", {{"DeadBool", true}, {"Dead", true}}}},
      {{"name", "Arms"}, {"when", {{"MovementBool", true}}}},
      {{"name", "Attack"}, {"when", {{"A", true}, {"B", true}, {"C", true}, {"D", true}, {"E", true}}}},
      {{"name", "Swap"}, {"when", {{"SwapIn", true}, {"SwapOut", true}, {"Shot", true}, {"ShotBoss", true}}}},
      {{"name", "Idle"}}}}};
const json kSwapAnimation = {{"states",
                              {{{"name", "In"}, {"when", {{"SwapInBool", true}}}},
                               {{"name", "Out"}, {"when", {{"SwapOutBool", true}, {"ShotBool", true}}}},
                               {{"name", "Idle"}}}}};

json animated(const std::string& id, const std::string& controller) {
    return {{"id", id}, {"name", id}, {"components", {{{"type", "Animator"}, {"controller", controller}}}}};
}

json bossScript(const BossSetup& setup) {
    json script = {{"type", BossArena::className(setup.kind)},
                   {"vida", setup.vida},
                   {"dano", setup.dano},
                   {"chaves", setup.chaves},
                   {"anim", "bossAnim"},
                   {"normalState", "star"},
                   {"deadState", "star_dark"},
                   {"spriteObject", "body"}};
    // The first boss needs its swap machine, its two arms and a shot interval of 0.5 s; the rain
    // bosses take only a bullet template, one for each kind because the two drop scripts differ.
    if (setup.kind == BossKind::First) {
        script.update({{"animSwap", "swapAnim"},
                       {"startBtwShots", 0.5},
                       {"balaPrefab", "TestArmBullet"},
                       {"armRight", "armRight"},
                       {"armLeft", "armLeft"}});
    } else {
        script["prefabBullet"] = setup.kind == BossKind::Second ? "TestRainTwo" : "TestRainThree";
    }
    return script;
}
} // namespace

const char* BossArena::className(BossKind kind) {
    switch (kind) {
    case BossKind::First:
        return "Zorv_ScirptBoss";
    case BossKind::Second:
        return "Zorv_ScriptBossTwo";
    case BossKind::Third:
        break;
    }
    return "Zorv_ScriptBossThree";
}

// Loading is left to load, so a test can expect load alone to throw, or set a shared flag between
// the two.
BossArena::BossArena(const BossSetup& setup) : setup_(setup), scene_(hazardtest::kFrame, setup.seed) {}

void BossArena::load() {
    scene_.addAnimation("test_boss", kBossAnimation);
    scene_.addAnimation("test_boss_swap", kSwapAnimation);
    scene_.addTemplate("TestExplosion", hazardtest::plainTemplate("Explosion"));
    scene_.addTemplate("TestArmBullet", hazardtest::plainTemplate("ArmBullet"));
    const json rainFields = {{"posFinal", -10}, {"explosion", "TestExplosion"}};
    scene_.addTemplate("TestRainTwo",
                       hazardtest::bulletTemplate("Drop", "InstantiateBulletScript", rainFields));
    scene_.addTemplate("TestRainThree",
                       hazardtest::bulletTemplate("Drop", "InstantiateBulletScriptThree", rainFields));
    json body = {
        {"id", "body"}, {"name", "Body"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "star"}}}}};
    json armRight = {{"id", "armRight"}, {"name", "ArmRight"}, {"position", {2, 4}}};
    json armLeft = {{"id", "armLeft"}, {"name", "ArmLeft"}, {"position", {-2, 4}}};
    json boss = {{"name", "Boss"},
                 {"layer", "Trigger"},
                 {"position", {0, 5}},
                 {"components",
                  {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {2, 2}}}, bossScript(setup_)}}};
    // The bolt waits at x = 20, well clear of the boss's trigger, which spans x -1 to 1 and y 4 to
    // 6.
    json bolt = {{"name", "Bolt"},
                 {"tag", "BalaBoss"},
                 {"position", {20, 0}},
                 {"components",
                  {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                   {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.5, 0.5}}}}}};
    scene_.load({body, animated("bossAnim", "test_boss"), animated("swapAnim", "test_boss_swap"), armRight,
                 armLeft, boss, bolt});
}

int BossArena::raisedAttack() const {
    int raised = -1;
    // The first raised flag gives its index and a second turns the result into -2, where it stays.
    // With "B" and "D" up the result goes -1, 1, -2, so an overlap is never taken for a single
    // attack.
    for (std::size_t i = 0; i < setup_.chaves.size(); ++i)
        if (flag(setup_.chaves[i])) raised = raised == -1 ? int(i) : -2;
    return raised;
}

bool BossArena::flag(const std::string& name) const {
    return scene_.object("bossAnim").getComponent<Animator>()->GetBool(name);
}

bool BossArena::swapFlag(const std::string& name) const {
    return scene_.object("swapAnim").getComponent<Animator>()->GetBool(name);
}

int BossArena::vida() const {
    // Asking for BossBody rather than the script's own class lets one lookup serve all three
    // kinds.
    return scene_.object("Boss").getComponent<BossBody>()->vida;
}

std::string BossArena::look() const {
    return scene_.object("Body").getComponent<SpriteRenderer>()->sprite.name;
}

void BossArena::boltIn() {
    scene_.moveTo("Bolt", {0.0f, 5.0f});
}

void BossArena::boltOut() {
    scene_.moveTo("Bolt", {20.0f, 0.0f});
}

void BossArena::hit() {
    // Two frames last 2/64 = 0.03125 s, longer than a 0.02 s physics step, while one frame of
    // 0.0156 s could fall between steps. The two frames outside matter as much: the next hit must
    // be a new entry.
    boltIn();
    frames(2);
    boltOut();
    frames(2);
}

std::size_t BossArena::rainBullets() const {
    // Counts the drops alive now; creationFrames also keeps those already gone.
    return scene_.all("Drop").size();
}

} // namespace starhop::bosstest
