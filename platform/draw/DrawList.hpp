#pragma once
// What one frame shows, as plain data: the engine fills it, a drawer turns it into pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace starhop::draw {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

// Orthographic camera: the view is centred on (x, y) and shows 2 * halfHeight world units vertically.
struct Camera {
    float x = 0.0f;
    float y = 0.0f;
    float halfHeight = 5.0f;
    Color background{40, 44, 70, 255};
    bool operator==(const Camera&) const = default;
};

// A sprite in the world. Sprites are named pictures from assets/sprites (NAME.txt); an empty name
// draws a plain rectangle in the tint colour.
struct WorldSprite {
    std::string sprite;
    float x = 0.0f, y = 0.0f;          // centre, world units
    float width = 1.0f, height = 1.0f; // world units
    float angleDegrees = 0.0f;         // counter-clockwise
    bool flipX = false;
    Color tint;
    int order = 0;                   // higher draws later (on top)
    float offsetU = 0.0f, offsetV = 0.0f; // texture scroll, in texture repeats
    float repeatU = 1.0f, repeatV = 1.0f; // the picture tiles this many times across the rectangle
    bool operator==(const WorldSprite&) const = default;
};

// A screen-space element in pixels (origin top-left): an image (sprite or plain colour) or a text.
struct UiItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f; // rectangle, pixels
    std::string sprite;                                     // Image
    Color color;
    std::string text; // Text, UTF-8
    float fontPixels = 24.0f;
    enum class Align { Left, Centre, Right } align = Align::Centre;
    // What made the item (0 for nothing in particular): the drawer keeps each source's text drawn
    // until that text changes, so a running clock holds one texture, not one per time it showed.
    uint64_t source = 0;
    bool operator==(const UiItem&) const = default;
};

// Debug overlay shapes in world units.
struct DebugShape {
    enum class Kind { Circle, Line };
    Kind kind = Kind::Line;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f; // line ends
    float radius = 0.0f;                              // circle centred on (x0, y0)
    Color color{255, 255, 0, 255};
    bool operator==(const DebugShape&) const = default;
};

struct DrawList {
    Camera camera;
    std::vector<WorldSprite> world; // drawn sorted by order, stable
    std::vector<UiItem> ui;         // drawn in list order, over the world
    std::vector<DebugShape> debug;  // drawn over the world, under the UI
    bool operator==(const DrawList&) const = default;
    void clear() {
        world.clear();
        ui.clear();
        debug.clear();
    }
};

} // namespace starhop::draw
