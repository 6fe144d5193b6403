/*
 * Ties the hazard classes to the names that scene files use. Each component is added under a text
 * name, and the field calls chained to it pair a scene name with a member pointer, so the texts
 * can stay fixed while C++ members are renamed. Values shared by a whole class go into the static
 * registry instead.
 */
#include "game/hazards/RegisterHazards.hpp"

#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"
#include "game/hazards/LevelRain.hpp"
#include "game/hazards/Zorv_BalaScript.hpp"
#include "game/hazards/Zorv_ShooterScript.hpp"
#include "game/hazards/Zorv_VerticalBalaScript.hpp"
#include "game/hazards/Zorv_VerticalShooter.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

namespace {
// Requires of Rain the three public fields below and a static flag named statusInstantiate; a
// class without one of them does not compile here.
template <class Rain> void registerRain(ComponentRegistry& r, StaticFields& s, const std::string& name) {
    r.add<Rain>(name)
        .field("posFinal", &Rain::posFinal)
        .field("speed", &Rain::speed)
        .field("explosion", &Rain::explosion);
    // The flag belongs to the class, not to one bullet, so its key is built from the class name:
    // for example InstantiateBulletScript.statusInstantiate. The two rains therefore switch
    // separately.
    s.add(name + ".statusInstantiate", &Rain::statusInstantiate);
}
} // namespace

void registerHazards(ComponentRegistry& r, StaticFields& s) {
    using T = Zorv_ShooterScript;
    r.add<T>("Zorv_ShooterScript")
        .field("player", &T::player)
        .field("startBtwShots", &T::startBtwShots)
        .field("balaPrefab", &T::balaPrefab)
        .field("xInicial", &T::xInicial)
        .field("xFinal", &T::xFinal)
        .field("yInicial", &T::yInicial)
        .field("yFinal", &T::yFinal)
        .field("shotSound", &T::shotSound);
    r.add<Zorv_BalaScript>("Zorv_BalaScript").field("speed", &Zorv_BalaScript::speed);

    using V = Zorv_VerticalShooter;
    r.add<V>("Zorv_VerticalShooter")
        .field("bala", &V::bala)
        .field("startBtwShots", &V::startBtwShots)
        .field("shotSound", &V::shotSound);
    using B = Zorv_VerticalBalaScript;
    r.add<B>("Zorv_VerticalBalaScript").field("speed", &B::speed).field("eixo", &B::eixo);

    registerRain<InstantiateBulletScript>(r, s, "InstantiateBulletScript");
    registerRain<InstantiateBulletScriptThree>(r, s, "InstantiateBulletScriptThree");

    using L = LevelRain;
    r.add<L>("LevelRain")
        .field("drop", &L::drop)
        .field("drops", &L::drops)
        .field("left", &L::left)
        .field("right", &L::right)
        .field("top", &L::top)
        .field("bottom", &L::bottom)
        .field("slowest", &L::slowest)
        .field("fastest", &L::fastest);
    // The zone and the speed range are left out because the rain sets them on the drops it makes.
    r.add<LevelRainDrop>("LevelRainDrop").field("explosion", &LevelRainDrop::explosion);
}

} // namespace starhop
