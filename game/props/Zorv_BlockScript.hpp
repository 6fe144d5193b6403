#pragma once
// A block that breaks the first time the character's legs (an object tagged "LegsCollider") come
// into its touch zone: its solid part goes and a burst of pieces is left. It comes back only as a
// new copy, when a death recreates the level's objects.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Zorv_BlockScript : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> blocoaux;        // the solid part, switched off when the block breaks
    TemplateRef particula = nullptr; // the pieces, left where the block breaks

    void awake() override;
    void onTriggerEnter(GameObject& other) override;
    void validate(const SceneCheck& check) const override;

private:
    bool colidiu = false; // the block has broken
};

} // namespace starhop
