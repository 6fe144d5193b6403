// What the frame shows: the main camera's view of the sprites, the debug overlay, then the screen
// elements of every canvas by sorting order.
#include "platform/core/World.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/DebugDraw.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/ui/Canvas.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <algorithm>

namespace starhop {

std::vector<UiElement*> World::uiElementsInDrawOrder() const {
    struct Entry {
        int order;
        UiElement* element;
    };
    std::vector<Entry> entries;
    for (auto& object : objects_) {
        if (!object->activeInHierarchy()) continue;
        for (auto& c : object->components())
            if (auto* element = dynamic_cast<UiElement*>(c.get())) {
                Canvas* canvas = object->getComponentInParent<Canvas>();
                entries.push_back({canvas ? canvas->sortingOrder : 0, element});
            }
    }
    std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.order < b.order; });
    std::vector<UiElement*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.element);
    return out;
}

void World::buildDrawList(draw::DrawList& list) {
    list.clear();
    draw::ScreenSize screen = drawer_->screenSize();
    if (GameObject* cameraObject = findWithTag("MainCamera")) {
        Vec3 p = cameraObject->transform().position();
        list.camera.x = p.x;
        list.camera.y = p.y;
        if (auto* camera = cameraObject->getComponent<Camera>()) {
            list.camera.halfHeight = camera->orthographicSize;
            list.camera.background = camera->background;
        }
    }
    DrawnPoses poses(bodies_, float(fixedAccumulator_ / kFixedStep));
    DrawContext ctx{list, screen, poses};
    for (auto& object : objects_) {
        if (!object->activeInHierarchy()) continue;
        for (auto& c : object->components())
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) sprite->appendTo(ctx);
    }
    if (debugOverlay) {
        DebugDraw pen{list.debug};
        for (auto& object : objects_) {
            if (!object->activeInHierarchy()) continue;
            for (auto& c : object->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled) b->drawGizmos(pen);
        }
    }
    UiContext ui{screen, list.ui};
    for (UiElement* element : uiElementsInDrawOrder()) element->appendUi(ui);
}

} // namespace starhop
