#pragma once
// An SDL software renderer drawing into a plain surface: texture code can be tested without a window
// or a video driver.
#include "platform/draw/SdlHandles.hpp"

#include <gtest/gtest.h>

namespace starhop::draw {

class SoftwareCanvas {
public:
    SoftwareCanvas()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {}
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
};

} // namespace starhop::draw
