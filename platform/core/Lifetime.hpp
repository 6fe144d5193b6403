#pragma once
// A short-lived object, such as a puff of sparkles, that removes itself a fixed time after it joins
// the world, so effects left behind by the character do not pile up in the level.
#include "platform/core/Component.hpp"

namespace starhop {

class DestroyAfter : public Component {
public:
    float seconds = 1.0f;

    void frameTick(World& world, float dt) override;

private:
    float age_ = 0.0f;
    bool requested_ = false;
};

} // namespace starhop
