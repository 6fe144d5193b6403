// Applying one frame of input: fingers and the mouse press screen elements, keys and controller
// buttons press the on-screen controls, recorded runs click buttons and set sliders by name.
#include "platform/core/World.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ui/Button.hpp"
#include "platform/core/ui/Joystick.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <cstdio>
#include <optional>

namespace starhop {

namespace {
// Walks the draw order backwards, so where elements overlap the one drawn last, on top, wins.
// Elements that take no pointer are looked through to whatever lies beneath; null means the point
// hit nothing.
UiElement* elementUnder(const std::vector<UiElement*>& drawOrder, float x, float y, draw::ScreenSize screen) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
        if ((*it)->takesPointer() && (*it)->rect(screen).contains(x, y)) return *it;
    return nullptr;
}

// A button's clicks and a slider's value, to tell what one pointer event did to them.
struct ControlState {
    long clicks = 0;
    // Empty for anything but a slider, which keeps a slider at 0 distinct from an element with no
    // value.
    std::optional<float> slider;
};

ControlState stateOf(UiElement& element) {
    if (auto* button = dynamic_cast<Button*>(&element)) return {button->clickCount(), std::nullopt};
    if (auto* slider = dynamic_cast<Slider*>(&element)) return {0, slider->value()};
    return {};
}

// Compares the element's state with the one taken just before a pointer event. A click count going
// from 2 to 4 adds the button's name twice.
void noteChange(UiElement& element, const ControlState& before, PointerControls& out) {
    ControlState after = stateOf(element);
    const std::string& name = element.gameObject().name();
    for (long i = before.clicks; i < after.clicks; ++i)
        out.clicks.push_back(name);
    // Two empty optionals compare equal, so buttons and other elements leave here. Past this line
    // the element is a slider and after.slider holds a value.
    if (after.slider == before.slider) return;
    // Successive changes of one slider collapse into the last: a drag through 0.2 and 0.5 leaves
    // one entry, 0.5. Just the newest entry is compared, so changes to A, B, then A stay three
    // entries in their order.
    if (!out.sliderValues.empty() && out.sliderValues.back().first == name)
        out.sliderValues.back().second = *after.slider;
    else
        out.sliderValues.emplace_back(name, *after.slider);
}

// Captures are ordered by pointer number, so with several joysticks held the lowest-numbered
// pointer decides. A null element fails the cast and is passed over.
std::optional<float> heldJoystick(const std::map<long, Ref<UiElement>>& captures) {
    for (const auto& [pointer, element] : captures)
        if (auto* joystick = dynamic_cast<Joystick*>(element.get()); joystick && joystick->held())
            return joystick->Horizontal();
    return std::nullopt;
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
        // The flag is focusLost itself: true on losing focus, false on regaining it, and true if
        // one frame reports both.
        if (b.enabled && b.started()) b.onApplicationPause(input.focusLost);
    });
}

void World::applyInput(const InputFrame& input) {
    latestInput_ = input;
    axis_ = input.axis;
    backPressed_ = input.backPresses > 0;
    if (input.keysUsed) keysInUse_ = true;
    // Runs after the key check, so a frame with both a key and a new touch counts as touch.
    for (const PointerEvent& p : input.pointers)
        if (p.kind == PointerEvent::Kind::Down) keysInUse_ = false;
    if (input.toggleDebugOverlay) debugOverlay = !debugOverlay;

    draw::ScreenSize screen = drawer_->screenSize();
    pointerControls_ = {};
    if (!input.pointers.empty()) {
        // One snapshot serves all of the frame's pointer events: an element that an earlier event
        // activates can first be pressed in the next frame.
        std::vector<UiElement*> drawOrder = uiElementsInDrawOrder();
        for (const PointerEvent& p : input.pointers) {
            auto captured = pointerCaptures_.find(p.pointer);
            // Move and Up go to the element the pointer went down on, even once the pointer has
            // left its rectangle.
            UiElement* holder = captured != pointerCaptures_.end() ? captured->second.get() : nullptr;
            switch (p.kind) {
            case PointerEvent::Kind::Down:
                if (UiElement* element = elementUnder(drawOrder, p.x, p.y, screen)) {
                    pointerCaptures_[p.pointer] = element;
                    ControlState before = stateOf(*element);
                    element->pointerDown(p.x, p.y, screen);
                    noteChange(*element, before, pointerControls_);
                }
                break;
            case PointerEvent::Kind::Move:
                if (holder) {
                    ControlState before = stateOf(*holder);
                    holder->pointerMove(p.x, p.y, screen);
                    noteChange(*holder, before, pointerControls_);
                }
                break;
            case PointerEvent::Kind::Up:
                if (holder) {
                    ControlState before = stateOf(*holder);
                    holder->pointerUp(p.x, p.y, screen);
                    noteChange(*holder, before, pointerControls_);
                }
                // Erased even when the holder is null, so a finished press leaves no entry behind.
                if (captured != pointerCaptures_.end()) pointerCaptures_.erase(captured);
                break;
            }
        }
    }
    // Read after the pointer events, so a joystick let go in this frame is no longer reported.
    pointerControls_.joystick = heldJoystick(pointerCaptures_);

    // The pause is tested once, before the loop: a press that pauses the game does not hold back
    // the remaining presses of this frame.
    if (!paused_)
        for (const std::string& tag : input.controlPresses) pressNamedControl(tag);
    // Clicks and slider values given by name apply while paused too, and are not noted in
    // pointerControls_, which records pointer events alone.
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
