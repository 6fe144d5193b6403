#pragma once
// The options screen's touch layout editor: the joystick and the two buttons shown where the levels
// put them, to be dragged where the player's thumbs rest; the size slider grows or shrinks the one
// touched last; a reset brings back the layout that follows the screen. Every change is kept in the
// progress store at once, so the next level (and the next start of the game) uses it.
#include "game/touch/TouchLayout.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

#include <array>

namespace starhop {

class Slider;
class Text;

class TouchLayoutEditor : public Behaviour {
public:
    // Scene values.
    Ref<GameObject> panel; // shown while editing
    // The stand-ins of the joystick, the jump and the slide button, each with a Draggable.
    Ref<GameObject> joystick;
    Ref<GameObject> jump;
    Ref<GameObject> slide;
    Ref<Slider> sizeSlider;
    Ref<Text> sizeLabel; // names the control the slider sizes

    void start() override;
    void update() override;

    void Open();
    void Close();
    void Reset();

    bool isOpen() const { return open_; }
    const PlayerTouchLayout& layout() const { return layout_; }

private:
    GameObject* standIn(std::size_t i) const;
    void select(std::size_t i);
    void placeStandIns();

    bool open_ = false;
    PlayerTouchLayout layout_;
    std::size_t selected_ = 1;
    std::array<long, kMovableControls.size()> pressesSeen_{};
    std::array<bool, kMovableControls.size()> wasHeld_{};
};

} // namespace starhop
