#pragma once
// The in-level menu behind the pause button: pressing it pauses the level and swaps the button for a
// small panel (resume, back to the level select, retry); resume swaps them back and plays on. The panel's ways out of the level are
// the level controller's own operations, bound to its buttons in the scene.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class InLevelMenu : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> pauseButton;
    Ref<GameObject> panel;

    void Open();
    void Close();

private:
    void showPanel(bool shown);
};

} // namespace starhop
