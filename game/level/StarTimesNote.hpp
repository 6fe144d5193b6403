#pragma once
// Shows the level's two star times under the run clock for the first seconds of the level, so the
// player knows what to aim for before the clock has gone far. Boss levels have no times to beat.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Text;

class StarTimesNote : public Behaviour {
public:
    // Long enough to read twice, short enough to be gone before the first jump that matters.
    static constexpr float kShownSeconds = 4.0f;

    // Scene values.
    Ref<Text> label;

    void start() override;
    void update() override;

private:
    float shownFor_ = 0.0f;
};

} // namespace starhop
