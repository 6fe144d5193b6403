#pragma once
// Turns a DrawList into a picture. The window drawer owns the SDL window and renderer; the headless
// drawer draws nothing and reports a fixed phone-like screen size.
#include "platform/draw/DrawList.hpp"

#include <memory>
#include <optional>
#include <string>

namespace starhop::draw {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

// The picture a level is made for; other shapes show more of the world around it.
inline constexpr ScreenSize kReferenceScreen{1280, 720};

// Pixels along each edge of the screen that the device keeps for itself (a phone's notch, rounded
// corners, the home bar): drawn on, but no place for a control.
struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

class Drawer {
public:
    virtual ~Drawer() = default;
    virtual ScreenSize screenSize() const = 0;
    // Pixels per inch of the screen, where the system knows it.
    virtual std::optional<float> pixelsPerInch() const { return std::nullopt; }
    virtual void draw(const DrawList& list) = 0;
    // Writes the last drawn frame, exactly as it was shown, to a PNG file when the path ends in ".png"
    // and to a BMP file otherwise. False when no frame was drawn yet or the file cannot be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Number of frames drawn so far.
    virtual long framesDrawn() const = 0;
};

// assetsDir holds sprites/ (pixel-art text files) and fonts/. Returns nullptr (and says why on
// stderr) when no window can be made.
std::unique_ptr<Drawer> openWindowDrawer(const std::string& title, ScreenSize size, const std::string& assetsDir);
std::unique_ptr<Drawer> openHeadlessDrawer(ScreenSize size = {});
// The window drawer's drawing with SDL's software renderer into a picture in memory, no window and no
// video driver needed: for measuring and testing what a frame costs to draw.
std::unique_ptr<Drawer> openSurfaceDrawer(ScreenSize size, const std::string& assetsDir);

// Converts a screen pixel to world coordinates for the given camera and screen.
struct WorldPoint {
    float x, y;
};
WorldPoint screenToWorld(const Camera& camera, ScreenSize screen, float px, float py);

} // namespace starhop::draw
