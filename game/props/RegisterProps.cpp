#include "game/props/RegisterProps.hpp"

#include "game/props/MoveWithBack.hpp"
#include "game/props/PlatformMoveScript.hpp"
#include "game/props/Zorv_DownPlataform.hpp"
#include "game/props/Zorv_RotacaoScript.hpp"
#include "platform/core/Registry.hpp"

namespace starhop {

void registerProps(ComponentRegistry& r, StaticFields& s) {
    using D = Zorv_DownPlataform;
    r.add<D>("Zorv_DownPlataform")
        .field("yInicial", &D::yInicial)
        .field("yFinal", &D::yFinal)
        .field("speed", &D::speed);
    s.add("Zorv_DownPlataform.backPos", &D::backPos);

    using P = PlatformMoveScript;
    r.add<P>("PlatformMoveScript").field("pos1", &P::pos1).field("pos2", &P::pos2).field("speed", &P::speed);

    using M = MoveWithBack;
    r.add<M>("MoveWithBack")
        .field("speed", &M::speed)
        .field("posInicial", &M::posInicial)
        .field("eixoMovimento", &M::eixoMovimento)
        .field("max", &M::max)
        .field("min", &M::min);

    using R = Zorv_RotacaoScript;
    r.add<R>("Zorv_RotacaoScript").field("rotationManager", &R::rotationManager).field("speed", &R::speed);
}

} // namespace starhop
