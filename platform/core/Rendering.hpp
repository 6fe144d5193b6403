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

    void appendTo(DrawContext& ctx) const;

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
