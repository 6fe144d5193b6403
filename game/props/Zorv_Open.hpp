#pragma once
// A switch the character touches. It takes its touched colour at once and, half a second later,
// sets animation flags on a list of objects (a door slides, a bridge comes down); then it ignores
// further touches for 10 s. While a boss-level flag is up it is held at its base colour.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/draw/DrawList.hpp"

#include <string>
#include <vector>

namespace starhop {

class Zorv_Open : public Behaviour {
public:
    // Scene values.
    std::vector<Ref<GameObject>> anim_objects;     // objects whose animation state machines are driven
    std::vector<std::string> name_anim_bool;       // flag raised on anim_objects entry i, for each i
    std::vector<std::string> name_anim_bool_false; // flags lowered, all on anim_objects entry 0
    Ref<GameObject> colorObject;                   // the object whose sprite is tinted

    Zorv_Open();
    void update() override;
    void onTriggerEnter(GameObject& other) override;
    // Refuses a switch whose flags do not fit its objects (see Zorv_OpenChecks.cpp).
    void validate(const SceneCheck& check) const override;

private:
    Sequence AnimOn();
    void tint(draw::Color colour);

    draw::Color color{23, 55, 251, 255};     // after the character touches the switch
    draw::Color colorBase{250, 36, 22, 255}; // forced while a boss-level flag is up
};

} // namespace starhop
