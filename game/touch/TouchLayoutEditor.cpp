#include "game/touch/TouchLayoutEditor.hpp"

#include "game/touch/StoredTouchLayout.hpp"
#include "game/touch/TouchControlPlacement.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/core/ui/Draggable.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/Text.hpp"

#include <cmath>

namespace starhop {

namespace {
constexpr const char* kSizeLabels[] = {"Joystick size", "Jump button size", "Slide button size"};

// The player's places, or those of the layout that follows the screen when there are none yet.
std::array<TouchPlace, kMovableControls.size()> placesOf(const PlayerTouchLayout& layout) {
    return layout.places ? *layout.places : defaultPlaces(TouchControlPlacement::currentScreen());
}
} // namespace

void TouchLayoutEditor::start() {
    if (GameObject* shown = panel.get()) shown->setActive(false);
}

GameObject* TouchLayoutEditor::standIn(std::size_t i) const {
    const Ref<GameObject>* all[] = {&joystick, &jump, &slide};
    return all[i]->get();
}

void TouchLayoutEditor::Open() {
    layout_ = loadTouchLayout(World::current().store());
    if (GameObject* shown = panel.get()) shown->setActive(true);
    open_ = true;
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        const Draggable* handle = standIn(i) ? standIn(i)->getComponent<Draggable>() : nullptr;
        pressesSeen_[i] = handle ? handle->presses() : 0;
        wasHeld_[i] = false;
    }
    select(1);
    placeStandIns();
}

void TouchLayoutEditor::Close() {
    if (GameObject* shown = panel.get()) shown->setActive(false);
    open_ = false;
}

void TouchLayoutEditor::Reset() {
    layout_ = {};
    saveTouchLayout(World::current().store(), layout_);
    select(selected_);
    placeStandIns();
}

void TouchLayoutEditor::select(std::size_t i) {
    selected_ = i;
    if (Slider* slider = sizeSlider.get()) slider->setValue(placesOf(layout_)[i].size);
    if (Text* label = sizeLabel.get()) label->text = kSizeLabels[i];
}

// A control picked up is the one the slider sizes; one being dragged (or just let go) takes the
// place under the finger; a slider moved resizes the chosen one. Any change is kept at once.
void TouchLayoutEditor::update() {
    if (!open_) return;
    const ScreenMetrics screen = TouchControlPlacement::currentScreen();
    auto places = placesOf(layout_);
    bool changed = false;
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        GameObject* object = standIn(i);
        const Draggable* handle = object ? object->getComponent<Draggable>() : nullptr;
        if (!handle) continue;
        if (handle->presses() != pressesSeen_[i]) {
            pressesSeen_[i] = handle->presses();
            select(i);
        }
        if (handle->held() || wasHeld_[i]) {
            const ScreenRect r = screenRectOf(*object, screen.size);
            places[i] = placeAt(r.x + r.width / 2.0f, r.y + r.height / 2.0f, places[i].size, screen);
            changed = true;
        }
        wasHeld_[i] = handle->held();
    }
    if (const Slider* slider = sizeSlider.get();
        slider && std::fabs(slider->value() - places[selected_].size) > 1e-4f) {
        places[selected_].size = slider->value();
        changed = true;
    }
    if (changed) {
        layout_.places = places;
        saveTouchLayout(World::current().store(), layout_);
    }
    placeStandIns();
}

// The stand-ins where the levels will put the controls: inside the safe area, at their sizes.
void TouchLayoutEditor::placeStandIns() {
    const ScreenMetrics screen = TouchControlPlacement::currentScreen();
    for (std::size_t i = 0; i < kMovableControls.size(); ++i) {
        GameObject* object = standIn(i);
        if (RectTransform* rect = object ? object->getComponent<RectTransform>() : nullptr)
            putOnScreen(*rect, controlRect(kMovableControls[i], screen, layout_), screen.size);
    }
}

} // namespace starhop
