#pragma once
// The options screen's switch for the best run's ghost in the levels: its label says whether
// ghosts are shown, and a press turns them on or off, kept in the store (on until switched off).
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class Text;

class GhostOption : public Behaviour {
public:
    // Scene values.
    Ref<Text> label;

    void awake() override;
    void Toggle();

private:
    void showState(bool shown);
};

} // namespace starhop
