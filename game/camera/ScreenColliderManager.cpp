#include "game/camera/ScreenColliderManager.hpp"

#include "game/level/BossScenes.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/World.hpp"

#include <cmath>
#include <memory>

namespace starhop {

namespace {

Ref<GameObject> emptyObject(const std::string& name) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* made = object.get();
    std::vector<std::unique_ptr<GameObject>> tree;
    tree.push_back(std::move(object));
    World::current().adopt(std::move(tree));
    return Ref<GameObject>(made);
}

// A lethal trigger box whose lower-left corner sits at the object's position.
void makeStrip(GameObject& strip, Vec2 size, Vec3 position, Transform* cam) {
    auto box = makeComponent<BoxCollider2D>();
    BoxCollider2D& collider = *box;
    strip.addComponent(std::move(box), "BoxCollider2D");
    collider.size = size;
    collider.offset = {collider.size.x * 0.5f, collider.size.y * 0.5f};
    strip.transform().setPosition(position);
    collider.isTrigger = true;
    collider.onEnterWorld(World::current());
    strip.setTag("Obstaculo");
    if (cam) strip.transform().setParent(cam, true);
}

} // namespace

bool ScreenColliderManager::guardsBottom(const std::string& sceneName) {
    return isBossScene(sceneName) || sceneName == "Level48";
}

void ScreenColliderManager::awake() {
    top = emptyObject("Top");
    left = emptyObject("Left");
    right = emptyObject("Right");
}

void ScreenColliderManager::start() {
    // A level's shared template cannot point at the level's own camera; the main camera stands in.
    if (!cam) cam.reset(World::current().findWithTag("MainCamera"));
    scene = World::current().activeSceneName();
    if (guardsBottom(scene)) bottom = emptyObject("Bottom");
    CreateScreenColliders();
}

void ScreenColliderManager::CreateScreenColliders() {
    GameObject* cameraObject = World::current().findWithTag("MainCamera");
    const Camera* camera = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    if (!camera) return;
    // The strips hang at the edges of the picture the level is made for, not of this window: a run
    // must play the same on every screen shape (what a wider or narrower screen shows more of is
    // decoration around it).
    const draw::ScreenSize screen = draw::kReferenceScreen;
    const Vec3 at = cameraObject->transform().position();
    const draw::Camera view{at.x, at.y, camera->orthographicSize};
    const draw::WorldPoint bl = draw::screenToWorld(view, screen, 0.0f, float(screen.height));
    const draw::WorldPoint tr = draw::screenToWorld(view, screen, float(screen.width), 0.0f);
    const float w = std::fabs(bl.x - tr.x);
    const float h = std::fabs(tr.y - bl.y);
    // Minus half the visible width, not the left edge: with the camera off x = 0 the top, bottom and
    // left strips sit as if it were centred, while the right strip keeps to the true right edge.
    const float hx = (bl.x - tr.x) * 0.5f;
    Transform* under = cam ? &cam->transform() : nullptr;
    if (GameObject* strip = top.get()) makeStrip(*strip, {w, kStripThickness}, {hx, tr.y, 0.0f}, under);
    if (GameObject* strip = bottom.get())
        makeStrip(*strip, {w, kStripThickness}, {hx, bl.y - kStripThickness, 0.0f}, under);
    if (GameObject* strip = left.get())
        makeStrip(*strip, {kStripThickness, h}, {hx - kStripThickness, bl.y, 0.0f}, under);
    if (GameObject* strip = right.get()) makeStrip(*strip, {kStripThickness, h}, {tr.x, bl.y, 0.0f}, under);
}

} // namespace starhop
