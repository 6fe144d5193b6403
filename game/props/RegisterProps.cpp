/*
 * Binds the names used in scene files to component types and their members, through chained calls
 * that pair each quoted name with a member pointer. The quoted names stand apart from the C++
 * ones, so renaming a member leaves scene files valid, while changing a string breaks the link to
 * them. Only scene values are listed for the props; private working state stays out.
 */
#include "game/props/RegisterProps.hpp"

#include "game/props/EffectSound.hpp"
#include "game/props/GroundSound.hpp"
#include "game/props/MoveWithBack.hpp"
#include "game/props/PlatformMoveScript.hpp"
#include "game/props/WaterScript.hpp"
#include "game/props/Zorv_BlockScript.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "game/props/Zorv_Open.hpp"
#include "game/props/Zorv_PortalScript.hpp"
#include "game/props/Zorv_RotacaoScript.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

void registerProps(ComponentRegistry& r, StaticFields& s) {
    using D = Zorv_DownPlataform;
    r.add<D>("Zorv_DownPlataform")
        .field("yInicial", &D::yInicial)
        .field("yFinal", &D::yFinal)
        .field("speed", &D::speed);
    // Goes to the static table because the flag belongs to the class, not to one platform:
    // MoveWithBack reads and clears this same flag.
    s.add("Zorv_DownPlataform.backPos", &D::backPos);

    using P = PlatformMoveScript;
    r.add<P>("PlatformMoveScript").field("pos1", &P::pos1).field("pos2", &P::pos2).field("speed", &P::speed);

    using M = MoveWithBack;
    // The heading and the waiting flag are not fields here, as the platform manages both itself.
    r.add<M>("MoveWithBack")
        .field("speed", &M::speed)
        .field("posInicial", &M::posInicial)
        .field("eixoMovimento", &M::eixoMovimento)
        .field("max", &M::max)
        .field("min", &M::min);

    using R = Zorv_RotacaoScript;
    r.add<R>("Zorv_RotacaoScript")
        .field("rotationManager", &R::rotationManager)
        .field("speed", &R::speed)
        .field("spinFlag", &R::spinFlag)
        .field("spinFlagOf", &R::spinFlagOf);
}

// Needs no static table, since it registers per-object fields only.
void registerTriggerProps(ComponentRegistry& r) {
    using O = Zorv_Open;
    r.add<O>("Zorv_Open")
        .field("anim_objects", &O::anim_objects)
        .field("name_anim_bool", &O::name_anim_bool)
        .field("name_anim_bool_false", &O::name_anim_bool_false)
        .field("colorObject", &O::colorObject);
    r.add<Zorv_PortalScript>("Zorv_PortalScript").field("particle_end", &Zorv_PortalScript::particle_end);
    using B = Zorv_BlockScript;
    r.add<B>("Zorv_BlockScript").field("blocoaux", &B::blocoaux).field("particula", &B::particula);
    r.add<GroundSound>("GroundSound").field("jumpSound", &GroundSound::jumpSound);
    r.add<WaterScript>("WaterScript").field("Scrollx", &WaterScript::Scrollx);
    r.add<EffectSound>("EffectSound").field("clip", &EffectSound::clip);
}

} // namespace starhop
