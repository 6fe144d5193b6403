#pragma once
// What objects show in the world: sprites and the orthographic camera.
#include "platform/core/Component.hpp"
#include "platform/core/DrawnPoses.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/draw/DrawList.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/draw/ViewTransform.hpp"

namespace starhop {

struct DrawContext {
    draw::DrawList& list;
    draw::ScreenSize screen;
    const DrawnPoses& poses;
    draw::WorldArea visible; // what the camera shows; sprites wholly outside it are left out
};

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Vec2 size{1.0f, 1.0f}; // world units, before the object's scale
    draw::Color color;
    int order = 0;
    Vec2 repeat{1.0f, 1.0f};
    // Texture scroll (a material offset), in texture repeats.
    Vec2 textureOffset;

    // Most of a long level is far from the camera. True when the sprite lies out of view by more than
    // any drawn shift could move it, judged from what it kept of its placement: far sprites cost a
    // look at their size, not at their transform.
    bool farOutOfView(const DrawContext& ctx) const;
    // Adds the sprite to the list when it is in view (or only just out of it).
    void appendTo(DrawContext& ctx) const;
    // Its transform moved: the placement it kept is out of date.
    void transformMoved() { viewBox_.known = false; }

private:
    // What the sprite takes from its transform, kept until the transform moves.
    struct Placement {
        uint64_t version = 0;
        Vec3 position;
        float scaleX = 1.0f, scaleY = 1.0f, angle = 0.0f;
        bool mirrored = false;
    };
    const Placement& placement() const;
    mutable Placement placement_;
    // The square about its placement that holds it at any rotation, for the size it had then.
    struct ViewBox {
        bool known = false;
        Vec2 size;
        Vec3 centre;
        float reach = 0.0f;
    };
    mutable ViewBox viewBox_;
};

class Camera : public Component {
public:
    float orthographicSize = 7.0f; // half the view height, world units
    draw::Color background{40, 44, 70, 255};
    // The drawn view is framed this far from the camera's position (world units), so the play can
    // sit clear of what covers the screen's edges (the touch controls at the bottom). Screen points
    // still convert at the camera's own position.
    Vec2 viewOffset;
    // The drawn view shows this many times the camera's height (more than 1 zooms out), about the
    // same framed centre.
    float viewZoom = 1.0f;

    // The screen in pixels, as the drawer shows it now.
    draw::ScreenSize screenSize() const;
    // The world point under a screen pixel counted from the bottom-left corner (y up), at the
    // camera's present position; z is 0.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const;
};

} // namespace starhop
