#pragma once
// The texture each frame is drawn into before it is copied to the window. What is presented is gone
// from the window's back buffer on most renderers, so keeping the frame here is what lets a screenshot
// show exactly the pixels the player saw.
#include "platform/draw/Drawer.hpp"
#include "platform/draw/SdlHandles.hpp"

#include <cstdint>
#include <vector>

namespace starhop::draw {

class FrameTarget {
public:
    explicit FrameTarget(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Directs drawing into a texture of the given size, remaking it when the window changed size.
    // False when the renderer cannot draw into textures: the frame then goes straight to the window.
    bool begin(ScreenSize size);
    // Copies the frame to the window (after begin() succeeded); the caller presents it.
    void end();
    bool hasFrame() const { return hasFrame_; }
    ScreenSize size() const { return size_; }
    // The last frame's pixels, rows top to bottom, R, G, B bytes; empty when there is none.
    std::vector<uint8_t> readRgb();

private:
    SDL_Renderer* renderer_;
    TexturePtr texture_;
    ScreenSize size_{0, 0};
    bool hasFrame_ = false;
    bool reportedRefusal_ = false;
};

} // namespace starhop::draw
