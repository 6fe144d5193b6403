// Applying one frame of input: fingers and the mouse press screen elements, keys and controller
// buttons press the on-screen controls, recorded runs click buttons and set sliders by name.
#include "platform/core/World.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <cstdio>

namespace starhop {

namespace {
UiElement* elementUnder(const std::vector<UiElement*>& drawOrder, float x, float y, draw::ScreenSize screen) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
        if ((*it)->takesPointer() && (*it)->rect(screen).contains(x, y)) return *it;
    return nullptr;
}
} // namespace

void World::pressNamedControl(const std::string& tag) {
    GameObject* object = findWithTag(tag);
    if (Button* button = object ? object->getComponent<Button>() : nullptr; button && button->interactable)
        button->click();
}

// Told before the frame's time is taken, so a script that pauses the game stops this very frame.
void World::applyFocusChange(const InputFrame& input) {
    if (!input.focusLost && !input.focusGained) return;
    forEachActive(frameLists_.behaviours, [&input](Behaviour& b) {
        if (b.enabled && b.started()) b.onApplicationPause(input.focusLost);
    });
}

void World::applyInput(const InputFrame& input) {
    axis_ = input.axis;
    backPressed_ = input.backPresses > 0;
    if (input.toggleDebugOverlay) debugOverlay = !debugOverlay;

    draw::ScreenSize screen = drawer_->screenSize();
    if (!input.pointers.empty()) {
        std::vector<UiElement*> drawOrder = uiElementsInDrawOrder();
        for (const PointerEvent& p : input.pointers) {
            auto captured = pointerCaptures_.find(p.pointer);
            UiElement* holder = captured != pointerCaptures_.end() ? captured->second.get() : nullptr;
            switch (p.kind) {
            case PointerEvent::Kind::Down:
                if (UiElement* element = elementUnder(drawOrder, p.x, p.y, screen)) {
                    pointerCaptures_[p.pointer] = element;
                    element->pointerDown(p.x, p.y, screen);
                }
                break;
            case PointerEvent::Kind::Move:
                if (holder) holder->pointerMove(p.x, p.y, screen);
                break;
            case PointerEvent::Kind::Up:
                if (holder) holder->pointerUp(p.x, p.y, screen);
                if (captured != pointerCaptures_.end()) pointerCaptures_.erase(captured);
                break;
            }
        }
    }

    if (!paused_) {
        for (int i = 0; i < input.jumpPresses; ++i) pressNamedControl("ButtonJump");
        for (int i = 0; i < input.slidePresses; ++i) pressNamedControl("ButtonSlide");
    }
    for (const std::string& name : input.clicks) {
        GameObject* object = findByName(name);
        Button* button = object ? object->getComponent<Button>() : nullptr;
        if (button) button->click();
        else std::fprintf(stderr, "starhop: frame %ld: no active button named \"%s\" to click\n", frame_, name.c_str());
    }
    for (const auto& [name, value] : input.sliderValues) {
        GameObject* object = findByName(name);
        Slider* slider = object ? object->getComponent<Slider>() : nullptr;
        if (slider) slider->setValue(value);
        else std::fprintf(stderr, "starhop: frame %ld: no active slider named \"%s\"\n", frame_, name.c_str());
    }
}

} // namespace starhop
