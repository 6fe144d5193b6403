#pragma once
// What objects show in the world: sprites and the orthographic camera.
#include "platform/core/Component.hpp"
#include "platform/core/DrawnPoses.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/Transform.hpp"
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

// Where a sprite is and the half side of the square about it that holds it at any rotation.
struct SpriteBox {
    Vec3 centre;
    float reach = 0.0f;
};

class SpriteViews;

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    draw::Color color;
    int order = 0;
    Vec2 repeat{1.0f, 1.0f};
    // Texture scroll (a material offset), in texture repeats.
    Vec2 textureOffset;

    // World units, before the object's scale.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // Where the sprite is now and how far it reaches.
    SpriteBox box() const;
    // Adds the sprite to the list when it is in view (or only just out of it).
    void appendTo(DrawContext& ctx) const;
    // Its transform moved: the placement it kept is out of date.
    void transformMoved(TransformMove move);

private:
    friend class SpriteViews;
    friend void registerEngineComponents(); // scene files set the size as a field

    // What the sprite takes from its transform, kept until the transform moves. Its turn is worked out
    // only when it is drawn: a moving sprite far from the view needs no more than where it is.
    struct Placement {
        uint64_t version = 0;
        Vec3 position;
        float scaleX = 1.0f, scaleY = 1.0f;
        uint64_t turnVersion = 0;
        float angle = 0.0f;
        bool mirrored = false;
    };
    const Placement& placement() const;
    const Placement& placementWithTurn() const;
    mutable Placement placement_;
    Vec2 size_{1.0f, 1.0f};
    // The world's index of what is near the view, while the sprite is in a world.
    SpriteViews* views_ = nullptr;
    uint32_t viewSlot_ = 0;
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
