#pragma once
// The in-level menu behind the pause button: pressing it (or Back, or leaving the game for another
// window or the phone's home screen) pauses the level, dims it, puts the touch controls away and
// swaps the button for a small panel (resume, back to the level select, retry, and quit where the
// device lets a game quit itself); resume swaps them back and plays on.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace starhop {

class InLevelMenu : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> pauseButton;
    Ref<GameObject> panel;
    // Covers the level while the menu is up.
    Ref<GameObject> dim;
    // Offered only where the application can close itself.
    Ref<GameObject> quitButton;

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void Open();
    void Close();
    void Quit();

    bool isOpen() const { return open_; }

private:
    void showPanel(bool shown);

    bool open_ = false;
    // The touch controls put away while the menu is up; a death may replace them meanwhile.
    Ref<GameObject> hiddenControls_;
};

} // namespace starhop
