// What the frame shows: the first active camera's view (cameras by when they joined the world) of the
// sprites, the debug overlay, then the screen elements of every canvas by sorting order.
#include "platform/core/World.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/DebugDraw.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/ui/Canvas.hpp"
#include "platform/core/ui/UiElement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace starhop {

namespace {
// The items an element added from first on, faded by its canvas; fully faded ones are left out.
void fadeItems(std::vector<draw::UiItem>& items, std::size_t first, float alpha) {
    if (alpha <= 0.0f) {
        items.resize(first);
        return;
    }
    for (std::size_t i = first; i < items.size(); ++i)
        items[i].color.a = uint8_t(std::lround(items[i].color.a * alpha));
}
} // namespace

std::vector<UiElement*> World::uiElementsInDrawOrder() const {
    struct Entry {
        int order;
        UiElement* element;
    };
    std::vector<Entry> entries;
    const GameObject* object = nullptr;
    bool active = false;
    int order = 0;
    for (const auto& entry : frameLists_.ui) {
        if (entry.object != object) {
            object = entry.object;
            active = entry.objectActive();
            const Canvas* canvas = active ? object->getComponentInParent<Canvas>() : nullptr;
            order = canvas ? canvas->sortingOrder : 0;
        }
        if (active) entries.push_back({order, entry.item});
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
    // A scene without a camera has no view to leave sprites out of: all of them are listed.
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    draw::WorldArea visible{-kEverywhere, -kEverywhere, kEverywhere, kEverywhere};
    const Camera* view = nullptr;
    forEachActive(frameLists_.cameras, [&](Camera& camera) {
        if (!view) view = &camera;
    });
    if (view) {
        Vec3 p = view->transform().position();
        list.camera.x = p.x;
        list.camera.y = p.y;
        list.camera.x += view->viewOffset.x;
        list.camera.y += view->viewOffset.y;
        list.camera.halfHeight = view->orthographicSize * view->viewZoom;
        list.camera.background = view->background;
        visible = draw::ViewTransform(list.camera, screen).visibleWorld();
    }
    DrawnPoses poses(dynamicBodies_, float(fixedAccumulator_ / kFixedStep));
    DrawContext ctx{list, screen, poses, visible};
    // Far sprites are passed over before anything of their objects is read.
    spriteViews_.near(visible, poses.farthestShift(), spritesNearView_);
    const GameObject* object = nullptr;
    bool active = false;
    for (const SpriteRenderer* sprite : spritesNearView_) {
        if (&sprite->gameObject() != object) {
            object = &sprite->gameObject();
            active = object->activeInHierarchy();
        }
        if (active) sprite->appendTo(ctx);
    }
    if (debugOverlay) {
        DebugDraw pen{list.debug};
        forEachActive(frameLists_.behaviours, [&](Behaviour& b) {
            if (b.enabled) b.drawGizmos(pen);
        });
    }
    UiContext ui{screen, list.ui, list.camera};
    for (UiElement* element : uiElementsInDrawOrder()) {
        const std::size_t first = list.ui.size();
        element->appendUi(ui);
        const Canvas* canvas = element->gameObject().getComponentInParent<Canvas>();
        if (canvas && canvas->alpha < 1.0f) fadeItems(list.ui, first, canvas->alpha);
    }
}

} // namespace starhop
